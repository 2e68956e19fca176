#pragma once

#include "engine/core/Object.h"
#include "platform/Analytics.h"

namespace tuckaway {

class AnalyticsFile;

/// The sink "mobile" of the analytics file. Like the three below it has no account, and so no use for a key.
class DesktopMobileAnalytics final : public IMobileAnalytics {
public:
    explicit DesktopMobileAnalytics(AnalyticsFile& file) : _file(file) {}

    void Activate(const std::string&, bool) override {}
    void ReportEvent(const std::string& name, const std::string& parametersJson) override;
    void SendEventsBuffer() override;

private:
    AnalyticsFile& _file;
};

/// The sink "backend". The log is all the crash reporting that a desktop has.
class DesktopAppPlatform final : public Object, public IAppPlatform {
public:
    explicit DesktopAppPlatform(AnalyticsFile& file) : _file(file) {}

    std::string Name() const override { return "desktop"; }
    Task<DependencyStatus> CheckAndFixDependencies() override;
    void SetUncaughtExceptionsFatal(bool) override {}
    void SetAnalyticsCollectionEnabled(bool enabled) override { _collecting = enabled; }
    void SetConsent(const AnalyticsConsent& consent) override { _storageAllowed = consent.analyticsStorage; }
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;

private:
    AnalyticsFile& _file;
    bool _collecting = false;
    bool _storageAllowed = true;
};

/// The sink "attribution".
class DesktopAttribution final : public IAttribution {
public:
    explicit DesktopAttribution(AnalyticsFile& file) : _file(file) {}

    void Initialize(const std::string&, const std::string&, bool) override {}
    void StartAdRevenue(bool) override {}
    void Start() override {}
    void LogAdRevenue(const AdRevenue& revenue) override;

private:
    AnalyticsFile& _file;
};

/// The sink "social".
class DesktopSocialNetwork final : public ISocialNetwork {
public:
    explicit DesktopSocialNetwork(AnalyticsFile& file) : _file(file) {}

    void Initialize() override {}
    void LogAppEvent(const std::string& name, double value, const AnalyticsParameters& parameters) override;
    void LogPurchase(double amount, const std::string& currency, const AnalyticsParameters& parameters) override;

private:
    AnalyticsFile& _file;
};

}  // namespace tuckaway
