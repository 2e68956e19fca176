/*
 * Declares the interfaces through which the game reports what happens in it: its own events, the
 * analytics back end, attribution and the social network. Each implementation decides where its
 * reports go, and callers hold only the interface. Parameters travel as AnalyticsParameters,
 * except in IMobileAnalytics, which takes JSON that is already written. AnalyticsConsent and
 * AdRevenue carry the values of a single call.
 */
#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Task.h"
#include "platform/AnalyticsParameters.h"

#include <string>

namespace tuckaway {

/// Where the game's own events go.
class IMobileAnalytics {
public:
    virtual ~IMobileAnalytics() = default;

    virtual void Activate(const std::string& apiKey, bool firstActivationAsUpdate) = 0;
    // The caller supplies the JSON, for instance from AnalyticsParameters::ToJson. An
    // implementation may embed it unchanged, so it has to be one complete JSON value.
    virtual void ReportEvent(const std::string& name, const std::string& parametersJson) = 0;
    // Asks for events that are still held back to be sent on now.
    virtual void SendEventsBuffer() = 0;
};

TUCKAWAY_ENUM(DependencyStatus, Available, Unavailable);

// Each use starts as refused, so a field that is left out grants nothing.
struct AnalyticsConsent {
    bool adStorage = false;
    bool analyticsStorage = false;
    bool adUserData = false;
    bool adPersonalization = false;
};

/// The analytics back end, which also brings crash reports and the remote configuration.
class IAppPlatform {
public:
    virtual ~IAppPlatform() = default;

    virtual std::string Name() const = 0;
    // The answer comes through a task, so the caller has to await it before it knows the status.
    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual void SetUncaughtExceptionsFatal(bool fatal) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetConsent(const AnalyticsConsent& consent) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

struct AdRevenue {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    std::string currency;
    double revenue = 0;
    // An implementation may merge these over the fields above, so a name used for both can replace
    // the fixed value.
    AnalyticsParameters additionalParameters;
};

/// Learns which campaign brought a player, and what the player's adverts earn.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual void Initialize(const std::string& devKey, const std::string& appId, bool debug) = 0;
    virtual void StartAdRevenue(bool debug) = 0;
    virtual void Start() = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

class ISocialNetwork {
public:
    // Names for events and parameters, kept here so that callers and implementations spell them
    // alike.
    static constexpr const char* PurchaseEvent = "purchase";
    static constexpr const char* ContentType = "content_type";
    static constexpr const char* ContentId = "content_id";
    static constexpr const char* Currency = "currency";
    static constexpr const char* NumberOfItems = "num_items";

    virtual ~ISocialNetwork() = default;

    virtual void Initialize() = 0;
    virtual void LogAppEvent(const std::string& name, double value, const AnalyticsParameters& parameters) = 0;
    virtual void LogPurchase(double amount, const std::string& currency, const AnalyticsParameters& parameters) = 0;
};

}  // namespace tuckaway
