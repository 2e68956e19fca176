#pragma once

#include <map>
#include <string>

namespace tuckaway {

class IAdMediation;
class IAttribution;
struct ServiceKeys;

struct AttributionSettings {
    std::string appID;
    std::string devKey;
};

/// Starts the attribution service and tells it what each advert earned.
class AttributionAnalyticsService {
public:
    AttributionAnalyticsService(IAttribution& attribution, IAdMediation& mediation, ServiceKeys& keys);

    void Initialize();
    /// Reads "networkName" and "value", and passes on all other entries but "currency".
    void SendAdRevenue(std::map<std::string, std::string> data);

private:
    IAttribution& _attribution;
    const IAdMediation& _mediation;
    AttributionSettings _settings;
};

}  // namespace tuckaway
