/*
 * Plays adverts as coroutines that advance with the frames and report through events. Show stops
 * the game, hands over to RunUntilClosed and then restores what it stopped.
 */
#include "platform/desktop/HouseAds.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Waits.h"
#include "platform/Device.h"

namespace tuckaway {

Task<> HouseAds::Start()
{
    co_await NextFrame();
    Initialized.Raise();
}

Task<> HouseAds::Load(Format* format)
{
    co_await NextFrame();
    // Set before the event, so that a handler can already show the advert.
    format->ready = _device.IsReachable();
    (format->ready ? format->Loaded : format->LoadFailed).Raise();
}

Task<> HouseAds::Show(Format* format)
{
    // Taken before the wait, so two calls in one frame cannot share one load. A refused show uses
    // up the load as well.
    const bool wasReady = std::exchange(format->ready, false);
    co_await NextFrame();
    if (!wasReady || IsShowing()) {
        format->DisplayFailed.Raise();
        co_return;
    }

    const float timeScale = Clock::TimeScale();
    Clock::SetTimeScale(0);
    _audio.SetPaused(true);
    _showing = format;
    _secondsLeft = CountdownSeconds;
    // Drops a Close that came while nothing was showing.
    _closing = false;
    Opened.Raise();
    format->Displayed.Raise();
    format->RevenuePaid.Raise(
        {.networkName = Name(), .adUnitId = fmt::format("house-{}", format->name), .adFormat = format->name});

    co_await RunUntilClosed();

    // Undone before the events, so their handlers find the game running again at its former time
    // scale.
    _showing = nullptr;
    _audio.SetPaused(false);
    Clock::SetTimeScale(timeScale);
    Closed.Raise();
    format->Hidden.Raise();
}

Task<> HouseAds::RunUntilClosed()
{
    // Counted in frames and not in real time, so that leaving the window does not watch the advert.
    for (co_await NextFrame(); !_closing; co_await NextFrame()) {
        // The reward is due only in the frame that reaches zero. With 0.01 s left and a frame of
        // 0.016 s, the clamp gives exactly 0, and the next frame no longer counts.
        const bool wasCounting = _secondsLeft > 0;
        _secondsLeft = std::max(_secondsLeft - Clock::UnscaledDeltaTime(), 0.0f);
        if (wasCounting && _secondsLeft == 0 && IsRewarded()) {
            _rewarded.RewardReceived.Raise();
        }
    }
}

}  // namespace tuckaway
