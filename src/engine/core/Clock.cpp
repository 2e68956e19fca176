/*
 * Moves game time forward once per BeginFrame, by the real time passed, capped and scaled.
 */
#include "engine/core/Clock.h"

#include <algorithm>

namespace tuckaway {

Clock::Clock(const ITimeSource& source) : _source(source), _start(source.Seconds()), _lastFrame(_start) {}

void Clock::BeginFrame()
{
    const double now = _source.Seconds();
    // _lastFrame takes the uncapped time, so the excess is dropped for good.
    const double passed = std::min(now - std::exchange(_lastFrame, now), LongestFrame);
    _unscaledDeltaTime = static_cast<float>(passed);
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _gameTime += passed * _timeScale;
    ++_frameCount;
}

}  // namespace tuckaway
