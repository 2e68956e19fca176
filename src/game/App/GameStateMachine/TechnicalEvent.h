#pragma once

#include "game/Infrastructure/Analytics/AnalyticsService.h"

namespace tuckaway {

/// Reports a step of the start. `firstStart` is 1 or 0, and -1 before the save is loaded.
inline void SendTechnicalEvent(AnalyticsService& analytics, const std::string& stepName, int firstStart)
{
    analytics.SendMobileEvent("technical", {{"step_name", stepName}, {"first_start", firstStart}}, true, false);
}

}  // namespace tuckaway
