/*
 * Plays clips through the audio device, reads back what SDL's disk driver wrote, and compares the
 * history of levels with a list. A test writes its clips, opens the device, then makes one change
 * at a time with a Listen after it; without that wait two changes could fall into the same buffer
 * and leave no stretch between them. The environment must be set before Open, since the driver is
 * chosen there.
 */
#include "engine/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <thread>

namespace tuckaway {
namespace {

/// Listens to the mixer through the driver that writes its output to a file. The clips are levels, not tones, so each
/// sample tells what was playing.
class AudioTest : public testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (folder.Path() / "heard.raw").c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }

    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    void WriteClip(const std::string& name, std::int16_t level, std::uint32_t frames)
    {
        std::string wave;
        // Appends each field in the width of its own type, so the types are the file's layout: a
        // plain 16 takes four bytes, std::int16_t{2} takes two.
        const auto put = [&wave](auto... fields) {
            (wave.append(reinterpret_cast<const char*>(&fields), sizeof fields), ...);
        };
        wave += "RIFF";
        // A frame is two channels of 16 bits, so four bytes. For 300 frames the data takes 1200
        // bytes, and this size, which leaves out the first eight bytes of the file, is 1236.
        put(36 + frames * 4);
        wave += "WAVEfmt ";
        put(16, std::int16_t{1}, std::int16_t{2}, 44100, 44100 * 4, std::int16_t{4}, std::int16_t{16});
        wave += "data";
        put(frames * 4);
        for (std::uint32_t frame = 0; frame < frames; ++frame) {
            put(level, level);
        }
        folder.Write(name + ".wav", wave);
    }

    /// Waits for a good many buffers more, and answers the levels so far, each stretch once. The driver writes far
    /// faster than it would play, and on a busy machine the file grows to gigabytes, so each call reads only what came
    /// since the last one.
    std::vector<int> Listen()
    {
        const std::filesystem::path file = folder.Path() / "heard.raw";
        // Counts from the present size, so a change made before the call has 64 KiB of output in
        // which to show.
        const std::size_t enough = std::filesystem::file_size(file) + std::size_t{64} * 1024;
        while (std::filesystem::file_size(file) < enough) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        std::ifstream heard(file, std::ios::binary);
        heard.seekg(static_cast<std::streamoff>(_heardBytes));
        std::vector<std::int16_t> samples((enough - _heardBytes) / 2);
        heard.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
        // Only whole samples count as heard, so an odd byte at the end is left for the next call.
        _heardBytes += samples.size() * 2;
        for (const int sample : samples) {
            if (sample != _levels.back()) {
                _levels.push_back(sample);
            }
        }
        return _levels;
    }

    TemporaryFolder folder;
    Application application;
    AudioDevice device{application};
    AudioSource source{device};

private:
    std::size_t _heardBytes = 0;
    // Begins with silence, so back() has a value and the quiet before the first sound adds no
    // entry.
    std::vector<int> _levels{0};
};

TEST_F(AudioTest, LoopsWithoutAGapUnderOneShotsVolumeAndPause)
{
    WriteClip("music", 1024, 300);
    WriteClip("ping", 256, 100);
    device.Open(folder.Path());
    ASSERT_TRUE(device.IsOpen());

    source.Play("music", true);
    Listen();
    source.PlayOneShot("ping");
    Listen();
    source.SetVolume(0.5f);
    Listen();
    device.SetPaused(true);
    Listen();
    device.SetPaused(false);
    Listen();
    source.Stop();

    // The ping adds up to 1024 + 256 = 1280, and half the volume leaves 512. A gap between two
    // rounds of the 300 frames would show as one more 0.
    EXPECT_EQ(Listen(), (std::vector{0, 1024, 1280, 1024, 512, 0, 512, 0}));
}

TEST_F(AudioTest, HoldsEverySoundWhileTheGameHasNoFocusAlsoWhenAnAdvertEndsMeanwhile)
{
    WriteClip("music", 1024, 300);
    device.Open(folder.Path());

    source.Play("music", true);
    Listen();
    application.SetFocus(false);
    Listen();
    device.SetPaused(true);
    device.SetPaused(false);
    Listen();
    application.SetFocus(true);
    Listen();
    source.Stop();

    EXPECT_EQ(Listen(), (std::vector{0, 1024, 0, 1024, 0}));
}

TEST_F(AudioTest, AStreamLoopsWithoutAGapAndLeavesItsChannelClean)
{
    WriteClip("hum", 8192, 3000);
    WriteClip("ping", 256, 100);
    const std::string encode = "cd '" + folder.Path().string() + "' && sox hum.wav -C 10 music.ogg";
    ASSERT_EQ(std::system(encode.c_str()), 0);
    device.Open(folder.Path());

    source.SetVolume(0.5f);
    source.Play("music", true);
    const std::vector<int> looping = Listen();
    // The opening silence is skipped below, so min_element needs at least one more level to point
    // at.
    ASSERT_GT(looping.size(), 1u);
    // Half of 8192 is 4096, and the margin is there because Ogg is lossy. A gap in the loop would
    // pull the minimum down to 0.
    EXPECT_NEAR(*std::min_element(looping.begin() + 1, looping.end()), 4096, 400);
    EXPECT_NEAR(std::ranges::max(looping), 4096, 400);

    source.Play("music", false);
    EXPECT_EQ(Listen().back(), 0);
    source.PlayOneShot("ping");
    const std::vector<int> heard = Listen();
    // Only the end of the history is exact. The ping comes out at half of 256, so the volume still
    // holds and nothing of the stream is mixed in.
    EXPECT_EQ(std::vector(heard.end() - 3, heard.end()), (std::vector{0, 128, 0}));
}

TEST_F(AudioTest, AMissingClipIsOneErrorAndAMissingDeviceIsNone)
{
    const Log::Capture log;
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    device.Open(folder.Path());
    source.PlayOneShot("ping");
    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(device.History().back().clip, "ping");
    EXPECT_EQ(log.errors.size(), 0u);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    device.Open(folder.Path());
    source.PlayOneShot("ping");
    source.PlayOneShot("ping");
    // No clip was written in this test. Without a device that goes unreported, though the history
    // has the clip; with one, the first play reports it and the second adds nothing.
    EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
}  // namespace tuckaway
