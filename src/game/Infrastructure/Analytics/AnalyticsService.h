#pragma once

#include "engine/container/Container.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/Infrastructure/Analytics/AnalyticsData.h"
#include "platform/AnalyticsParameters.h"

#include <map>
#include <string>

namespace tuckaway {

class AnalyticsBackendService;
class AttributionAnalyticsService;
class GameConfiguration;
class IDevice;
class IMobileAnalytics;
class ISocialNetwork;
class PlayerInfo;

/// The one way to report what the player does. It also keeps the saved counters, reports the player's currencies and
/// levels by itself, and starts the back end, for whose remote configuration the whole game waits.
class AnalyticsService final : public Object, public ITickable {
public:
    AnalyticsService(PlayerInfo& playerInfo, GameConfiguration& gameConfiguration, AnalyticsBackendService& backend,
                     AttributionAnalyticsService& attribution, IMobileAnalytics& mobileAnalytics,
                     ISocialNetwork& socialNetwork, IDevice& device);

    /// Call it once, after the consent flow. `Initialized` follows on a later frame.
    void Initialize();
    void Tick() override;

    /// `needGlobal` adds the player's level, balances and counters; `sendBuffer` sends what has gathered at once.
    /// Nothing is sent in cheat mode.
    void SendMobileEvent(const std::string& eventId, AnalyticsParameters parameters = {}, bool sendBuffer = false,
                         bool needGlobal = true);

    /// These three add "level_number", which the first one advances.
    void OnLevelStartEvent(AnalyticsParameters parameters);
    void OnLevelFinishEvent(AnalyticsParameters parameters);
    void OnLevelEvent(const std::string& eventId, AnalyticsParameters parameters);

    /// Reports a change of the A/B group.
    void CheckAnalyticsAfterSaveLoad();
    void SendTechDataEvent();
    void SendBackendAnalytics(const std::string& eventText, const AnalyticsParameters& parameters = {});
    void SendAttributionAdAnalytics(std::map<std::string, std::string> data);

    void AddCounter(AnalyticsSaveDataType type) { _data.AddCounter(type); }
    void SetCounter(AnalyticsSaveDataType type, int count) { _data.SetCounter(type, count); }

    void SetFromSave(AnalyticsSaveData data) { _data.Data = data; }
    const AnalyticsSaveData& GetSaveData() const { return _data.Data; }

    /// The remote configuration has been applied.
    Event<> Initialized;
    /// With `needSave`.
    Event<bool> Changed;

private:
    AnalyticsParameters GlobalParameters() const;
    void FollowPlayer();
    void SendCurrencyEvent(const std::string& currency, const std::string& category, const std::string& item,
                           int value);
    void OnPlayerLevelChanged();

    PlayerInfo& _playerInfo;
    const GameConfiguration& _gameConfiguration;
    AnalyticsBackendService& _backend;
    AttributionAnalyticsService& _attribution;
    IMobileAnalytics& _mobileAnalytics;
    ISocialNetwork& _socialNetwork;
    const IDevice& _device;

    AnalyticsData _data;
    bool _initialized = false;
};

}  // namespace tuckaway
