/*
 * Reports the income of single adverts to the attribution service, as one typed record built from
 * a map of strings. Initialize has to configure the service with its key first and starts it last,
 * after ad revenue reporting.
 */
#include "game/Infrastructure/Analytics/AttributionAnalyticsService.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "platform/AdMediation.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "platform/ServiceKeys.h"

namespace tuckaway {

AttributionAnalyticsService::AttributionAnalyticsService(IAttribution& attribution, IAdMediation& mediation,
                                                         ServiceKeys& keys)
    : _attribution(attribution), _mediation(mediation), _settings{.devKey = keys.attributionDevKey}
{}

void AttributionAnalyticsService::Initialize()
{
    Log::Info("Attribution is starting");
    _attribution.Initialize(_settings.devKey, _settings.appID, IsDebugBuild);
    _attribution.StartAdRevenue(IsDebugBuild);
    _attribution.Start();
    Log::Info("Attribution has started");
}

void AttributionAnalyticsService::SendAdRevenue(std::map<std::string, std::string> data)
{
    // `[]` adds an entry for a missing key, but only to this method's own copy of the map. A
    // "value" that is not a number is reported as 0 rather than dropped.
    AdRevenue revenue{
        .monetizationNetwork = data["networkName"],
        .mediationNetwork = _mediation.Name(),
        .currency = "USD",
        .revenue = ParseNumber<double>(data["value"]).value_or(0),
    };
    for (const char* key : {"networkName", "value", "currency"}) {
        data.erase(key);
    }
    for (const auto& [key, value] : data) {
        revenue.additionalParameters.Set(key, value);
    }
    _attribution.LogAdRevenue(revenue);
}

}  // namespace tuckaway
