#pragma once

#include <string>

namespace tuckaway {

struct AdUnitIds {
    std::string interstitial;
    std::string rewarded;
    std::string banner;
};

/// What the publisher's accounts with the services are known by. None is built in, and none may reach the log.
struct ServiceKeys {
    std::string analyticsApiKey;
    std::string attributionDevKey;
    std::string mediationSdkKey;
    AdUnitIds android;
    AdUnitIds ios;
};

}  // namespace tuckaway
