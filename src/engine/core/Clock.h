#pragma once

#include "engine/core/Ambient.h"
#include "engine/core/TimeSource.h"

namespace tuckaway {

/// Game time, real time and the device's date. Game time moves once a frame; the other two move on their own.
class Clock final : public Ambient<Clock> {
public:
    /// A longer frame counts as this long, so a hitch or a pause does not make the game jump.
    static constexpr double LongestFrame = 1.0 / 3;

    explicit Clock(const ITimeSource& source);

    /// The game time of this frame, in seconds.
    static float DeltaTime() { return Current()._deltaTime; }
    /// The same, as if the time scale were 1.
    static float UnscaledDeltaTime() { return Current()._unscaledDeltaTime; }
    static double GameTime() { return Current()._gameTime; }
    /// Seconds since the start, pauses and the machine's sleep included.
    static double RealTime() { return Current()._source.Seconds() - Current()._start; }
    static std::int64_t FrameCount() { return Current()._frameCount; }

    static DateTime DeviceUtcNow() { return Current()._source.UtcNow(); }
    static TimeSpan DeviceUtcOffset() { return Current()._source.UtcOffset(); }
    static bool IsVirtual() { return Current()._source.IsVirtual(); }

    /// At 0 game time stands still, while frames go on.
    static void SetTimeScale(float scale) { Current()._timeScale = scale; }
    static float TimeScale() { return Current()._timeScale; }

    void BeginFrame();

private:
    const ITimeSource& _source;
    double _start;
    double _lastFrame;
    double _gameTime = 0;
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    float _timeScale = 1;
    std::int64_t _frameCount = 0;
};

}  // namespace tuckaway
