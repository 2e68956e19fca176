/*
 * Implements the analytics interfaces for the desktop by writing each service's events to one
 * shared AnalyticsFile under its own sink name. The file checks the player's choice for the sink,
 * and the back end has two switches of its own before that. The other methods shape their
 * arguments into parameters first.
 */
#include "platform/desktop/DesktopAnalytics.h"

#include "engine/core/Waits.h"
#include "platform/desktop/AnalyticsFile.h"
#include "platform/desktop/DesktopConsent.h"

namespace tuckaway {

namespace {

// The member pointer names the choice that governs the sink: statistics for the first two,
// advertising for the last two.
constexpr AnalyticsFile::Sink Mobile{"mobile", &PrivacyChoices::statistics};
constexpr AnalyticsFile::Sink Backend{"backend", &PrivacyChoices::statistics};
constexpr AnalyticsFile::Sink Attribution{"attribution", &PrivacyChoices::advertising};
constexpr AnalyticsFile::Sink Social{"social", &PrivacyChoices::advertising};

}  // namespace

void DesktopMobileAnalytics::ReportEvent(const std::string& name, const std::string& parametersJson)
{
    _file.Write(Mobile, name, parametersJson);
}

void DesktopMobileAnalytics::SendEventsBuffer()
{
    _file.Flush();
}

Task<DependencyStatus> DesktopAppPlatform::CheckAndFixDependencies()
{
    // Waits a frame, so the task does not finish within the call that started it.
    co_await NextFrame();
    co_return DependencyStatus::Available;
}

void DesktopAppPlatform::LogEvent(const std::string& name, const AnalyticsParameters& parameters)
{
    // Collection starts switched off, so events are dropped until it is enabled.
    if (_collecting && _storageAllowed) {
        _file.Write(Backend, name, parameters.ToJson());
    }
}

void DesktopAttribution::LogAdRevenue(const AdRevenue& revenue)
{
    AnalyticsParameters parameters{{"monetization_network", revenue.monetizationNetwork},
                                   {"mediation_network", revenue.mediationNetwork},
                                   {"currency", revenue.currency},
                                   {"revenue", revenue.revenue}};
    // The additional parameters are merged last, so one named "currency" would replace the value
    // above.
    _file.Write(Attribution, "ad_revenue", parameters.SetAll(revenue.additionalParameters).ToJson());
}

void DesktopSocialNetwork::LogAppEvent(const std::string& name, double value, const AnalyticsParameters& parameters)
{
    _file.Write(Social, name, AnalyticsParameters{{"value", value}}.SetAll(parameters).ToJson());
}

void DesktopSocialNetwork::LogPurchase(double amount, const std::string& currency,
                                       const AnalyticsParameters& parameters)
{
    // LogAppEvent puts the amount in front as "value". A purchase of 4.99 in "USD" without further
    // parameters is written as value 4.99, then currency "USD".
    LogAppEvent("purchase_log", amount, AnalyticsParameters{{Currency, currency}}.SetAll(parameters));
}

}  // namespace tuckaway
