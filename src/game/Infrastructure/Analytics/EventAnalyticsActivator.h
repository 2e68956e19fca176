#pragma once

#include "platform/Analytics.h"
#include "platform/ServiceKeys.h"

namespace tuckaway {

/// Switches the mobile analytics on. It has to run before the first scene loads.
struct EventAnalyticsActivator {
    static void Activate(IMobileAnalytics& analytics, const ServiceKeys& keys)
    {
        analytics.Activate(keys.analyticsApiKey, false);
    }
};

}  // namespace tuckaway
