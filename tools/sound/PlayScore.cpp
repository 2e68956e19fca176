// play-score SOUNDFONT SCORE.mid OUT.wav RATE: plays a MIDI file on a sound font, as fast as it can, into a stereo
// WAV of 32-bit floats, dry: the baker adds its own room. It stands in for the fluidsynth program, whose package
// also switches on a synthesiser service for every user of a desktop.
#include <fluidsynth.h>

#include <charconv>
#include <iostream>
#include <memory>
#include <string_view>

namespace {

struct SettingsDeleter {
    void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
};
struct SynthDeleter {
    void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
};
struct PlayerDeleter {
    void operator()(fluid_player_t* player) const { delete_fluid_player(player); }
};
struct RendererDeleter {
    void operator()(fluid_file_renderer_t* renderer) const { delete_fluid_file_renderer(renderer); }
};

bool Fail(std::string_view what)
{
    std::cerr << "error: " << what << '\n';
    return false;
}

bool Play(const char* soundFont, const char* score, const char* out, int rate)
{
    const std::unique_ptr<fluid_settings_t, SettingsDeleter> settings{new_fluid_settings()};
    fluid_settings_setnum(settings.get(), "synth.sample-rate", rate);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    // The player counts time in rendered samples, not on the clock, so the file is the same however busy the machine.
    fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
    fluid_settings_setstr(settings.get(), "audio.file.name", out);
    fluid_settings_setstr(settings.get(), "audio.file.type", "wav");
    fluid_settings_setstr(settings.get(), "audio.file.format", "float");

    const std::unique_ptr<fluid_synth_t, SynthDeleter> synth{new_fluid_synth(settings.get())};
    if (!synth) {
        return Fail("no synthesiser");
    }
    if (fluid_synth_sfload(synth.get(), soundFont, 1) == FLUID_FAILED) {
        return Fail(std::string{"cannot load the sound font "} + soundFont);
    }
    const std::unique_ptr<fluid_player_t, PlayerDeleter> player{new_fluid_player(synth.get())};
    if (!player || fluid_player_add(player.get(), score) == FLUID_FAILED) {
        return Fail(std::string{"cannot read "} + score);
    }
    const std::unique_ptr<fluid_file_renderer_t, RendererDeleter> renderer{new_fluid_file_renderer(synth.get())};
    if (!renderer) {
        return Fail(std::string{"cannot write "} + out);
    }
    fluid_player_play(player.get());
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
        if (fluid_file_renderer_process_block(renderer.get()) != FLUID_OK) {
            return Fail(std::string{"cannot write "} + out);
        }
    }
    fluid_player_join(player.get());
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    int rate = 0;
    const std::string_view rateText = argc == 5 ? argv[4] : "";
    if (argc != 5 ||
        std::from_chars(rateText.data(), rateText.data() + rateText.size(), rate).ptr !=
            rateText.data() + rateText.size() ||
        rate < 8000) {
        std::cerr << "usage: play-score SOUNDFONT SCORE.mid OUT.wav RATE\n";
        return 2;
    }
    // The library would otherwise print its warnings and notes to the terminal of every build.
    for (const int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
        fluid_set_log_function(level, nullptr, nullptr);
    }
    return Play(argv[1], argv[2], argv[3], rate) ? 0 : 1;
}
