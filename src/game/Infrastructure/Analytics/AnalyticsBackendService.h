#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <string>

namespace tuckaway {

class AnalyticsParameters;
class GameConfiguration;
class IAppPlatform;
class IRemoteConfig;
class ShopConfig;
class SpecialOrderConfig;
class TournamentsConfig;

/// Starts the app platform, fetches the remote configuration and lets the configuration assets take their values from
/// it. After a failed fetch the values of an earlier run, or else the defaults, are applied all the same.
class AnalyticsBackendService final : public Object {
public:
    AnalyticsBackendService(GameConfiguration& gameConfiguration, ShopConfig& shopConfig,
                            TournamentsConfig& tournamentsConfig, SpecialOrderConfig& specialOrderConfig,
                            IAppPlatform& appPlatform, IRemoteConfig& remoteConfig);

    /// Ends in `Initialized`, unless the platform lacks what it depends on: then the game does not start.
    Task<> Init();
    /// Dropped until the platform's dependencies have been checked.
    void SendBackendAnalytics(const std::string& eventText, const AnalyticsParameters& parameters);

    Event<> Initialized;

private:
    void SetRemoteConfigDefaults();
    Task<> FetchRemoteConfig();
    void ActivateRetrievedRemoteConfigValues();
    void InitializeCommonDataAndStartGame();
    void InitComplete();

    GameConfiguration& _gameConfiguration;
    ShopConfig& _shopConfig;
    TournamentsConfig& _tournamentsConfig;
    SpecialOrderConfig& _specialOrderConfig;
    IAppPlatform& _appPlatform;
    IRemoteConfig& _remoteConfig;
    bool _ready = false;
    bool _initialized = false;
};

}  // namespace tuckaway
