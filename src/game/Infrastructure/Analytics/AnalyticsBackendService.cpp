/*
 * Brings up the app platform and the remote configuration in one pass and then announces that the
 * game may start. Init runs the steps in a fixed order: check the platform, register defaults,
 * fetch, activate, hand the values to the four configuration assets, raise the event. Two flags
 * mark the progress: `_ready` lets events through to the platform, and `_initialized` prevents the
 * values from being applied a second time.
 */
#include "game/Infrastructure/Analytics/AnalyticsBackendService.h"

#include "engine/core/Log.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/RemoteConfigObjectsMap.h"
#include "game/Configs/ShopConfig.h"
#include "game/Configs/SpecialOrderConfig.h"
#include "game/Configs/TournamentsConfig.h"
#include "platform/Analytics.h"
#include "platform/RemoteConfigService.h"

namespace tuckaway {

AnalyticsBackendService::AnalyticsBackendService(GameConfiguration& gameConfiguration, ShopConfig& shopConfig,
                                                 TournamentsConfig& tournamentsConfig,
                                                 SpecialOrderConfig& specialOrderConfig, IAppPlatform& appPlatform,
                                                 IRemoteConfig& remoteConfig)
    : _gameConfiguration(gameConfiguration), _shopConfig(shopConfig), _tournamentsConfig(tournamentsConfig),
      _specialOrderConfig(specialOrderConfig), _appPlatform(appPlatform), _remoteConfig(remoteConfig)
{}

Task<> AnalyticsBackendService::Init()
{
    const DependencyStatus status = co_await _appPlatform.CheckAndFixDependencies();
    if (status != DependencyStatus::Available) {
        Log::Error("Could not resolve all {} dependencies: {}", _appPlatform.Name(), status);
        co_return;
    }
    _appPlatform.SetUncaughtExceptionsFatal(true);
    _appPlatform.SetAnalyticsCollectionEnabled(true);
    SetRemoteConfigDefaults();
    // Set before the fetch, so events sent while it is under way are logged instead of dropped.
    _ready = true;

    co_await FetchRemoteConfig();
    ActivateRetrievedRemoteConfigValues();
    InitializeCommonDataAndStartGame();
}

void AnalyticsBackendService::SendBackendAnalytics(const std::string& eventText, const AnalyticsParameters& parameters)
{
    if (_ready) {
        _appPlatform.LogEvent(eventText, parameters);
    }
}

void AnalyticsBackendService::SetRemoteConfigDefaults()
{
    // On the first run the assets still hold their own values here, so these can serve as the
    // defaults; UpdateFromRemoteConfig comes later.
    const RemoteConfigObjectsMap assets(_gameConfiguration, _shopConfig, _tournamentsConfig, _specialOrderConfig);
    _remoteConfig.SetDefaults(assets.GetDefault());
    _gameConfiguration.PrepareBeforeFetchRemoteConfig(_remoteConfig.Values());
}

Task<> AnalyticsBackendService::FetchRemoteConfig()
{
    Log::Info("Fetching data...");
    co_await _remoteConfig.Fetch();
}

void AnalyticsBackendService::ActivateRetrievedRemoteConfigValues()
{
    // Without a successful fetch there is no time and nothing to activate; the assets then read
    // whatever values are already in force.
    if (const std::optional<DateTime> fetchTime = _remoteConfig.SuccessfulFetchTime()) {
        _remoteConfig.Activate();
        Log::Info("Remote data loaded and ready (last fetch time {}).", *fetchTime);
    }
}

void AnalyticsBackendService::InitializeCommonDataAndStartGame()
{
    // A repeated Init fetches again but stops here, so listeners are not told twice to start.
    if (_initialized) {
        return;
    }
    const IRemoteValues& values = _remoteConfig.Values();
    _gameConfiguration.UpdateFromRemoteConfig(values);
    _shopConfig.UpdateFromRemoteConfig(values);
    _tournamentsConfig.UpdateFromRemoteConfig(values);
    _specialOrderConfig.UpdateFromRemoteConfig(values);
    InitComplete();
}

void AnalyticsBackendService::InitComplete()
{
    _initialized = true;
    Initialized.Raise();
}

}  // namespace tuckaway
