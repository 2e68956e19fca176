#pragma once

#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace tuckaway {

class IAdsSystem;
class TimeService;

/// Makes sure of the network time before a feature that runs on it is opened.
class ClockCheck final : public Object {
public:
    static constexpr int Failed = 0;
    static constexpr int AlreadySynchronised = 1;
    static constexpr int JustSynchronised = 2;

    ClockCheck(TimeService& timeService, IAdsSystem& adsSystem) : _timeService(timeService), _adsSystem(adsSystem) {}

    /// Answers one of the three constants.
    Task<int> Run();

private:
    TimeService& _timeService;
    IAdsSystem& _adsSystem;
};

}  // namespace tuckaway
