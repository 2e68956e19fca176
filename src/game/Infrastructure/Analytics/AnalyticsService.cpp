/*
 * Turns what happens in the game into events for three receivers: mobile analytics, the backend
 * and attribution. Most mobile events pass through SendMobileEvent, which drops them in cheat mode
 * and can add the player's state; the backend and ad revenue calls are plain hand-overs.
 * Initialize wires the player's signals to the senders and starts the services, and once the
 * backend has applied its configuration, Tick lets the counters' clock run. The counters serve
 * twice, as saved data and as event parameters.
 */
#include "game/Infrastructure/Analytics/AnalyticsService.h"

#include "engine/core/Clock.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Infrastructure/Analytics/AnalyticsBackendService.h"
#include "game/Infrastructure/Analytics/AttributionAnalyticsService.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "platform/Analytics.h"
#include "platform/Device.h"

#include <algorithm>
#include <array>

namespace tuckaway {

namespace {

// Has to stay in ascending order for the binary search in OnPlayerLevelChanged.
constexpr std::array MilestoneLevels{1, 2, 3, 4, 5, 7, 10, 15, 20, 30};

// A currency that is not listed here is not reported: SendCurrencyEvent ignores it without a
// message.
const std::map<std::string, std::string> CurrencyEvents{
    {"gems", "hard_currency"},
    {"coins", "soft_currency"},
    {"energy", "energy_currency"},
};

}  // namespace

AnalyticsService::AnalyticsService(PlayerInfo& playerInfo, GameConfiguration& gameConfiguration,
                                   AnalyticsBackendService& backend, AttributionAnalyticsService& attribution,
                                   IMobileAnalytics& mobileAnalytics, ISocialNetwork& socialNetwork, IDevice& device)
    : _playerInfo(playerInfo), _gameConfiguration(gameConfiguration), _backend(backend), _attribution(attribution),
      _mobileAnalytics(mobileAnalytics), _socialNetwork(socialNetwork), _device(device)
{}

void AnalyticsService::Initialize()
{
    _data.Changed.Forward(this, Changed);
    // Subscribed before Init, so the event cannot be missed however early it comes. The flag is
    // set first, so listeners of `Initialized` find the counters' clock already released.
    _backend.Initialized.Subscribe(this, [this] {
        _initialized = true;
        Initialized.Raise();
    });
    _backend.Init();
    _attribution.Initialize();
    _socialNetwork.Initialize();
    FollowPlayer();
}

void AnalyticsService::FollowPlayer()
{
    using Text = const std::string&;
    _playerInfo.Spend.Subscribe(this, [this](Text currency, Text category, Text item, int count) {
        // The sign tells spending from gaining: 30 gems spent become "hard_currency" with the
        // value -30.
        SendCurrencyEvent(currency, category, item, -count);
    });
    _playerInfo.Added.Subscribe(this, &AnalyticsService::SendCurrencyEvent);
    _playerInfo.HintAdded.Subscribe(this, [this](Text, Text boosterType, Text description, int count) {
        SendMobileEvent("hint_currency", {{"category", description}, {"hint_name", boosterType}, {"value", count}});
    });
    _playerInfo.OpenRoom.Subscribe(this, [this](int roomId) { SendMobileEvent("open_room", {{"room_id", roomId}}); });
    _playerInfo.PlayerLevelChanged.Subscribe(this, &AnalyticsService::OnPlayerLevelChanged);
}

void AnalyticsService::Tick()
{
    // Time before the configuration has been applied does not count as play time, and counter
    // changes made until then wait to be announced.
    if (_initialized) {
        _data.Update(Clock::DeltaTime());
    }
}

void AnalyticsService::SendMobileEvent(const std::string& eventId, AnalyticsParameters parameters, bool sendBuffer,
                                       bool needGlobal)
{
    if (_gameConfiguration.CheatModeEnabled()) {
        return;
    }
    if (needGlobal) {
        parameters.SetAll(GlobalParameters());
    }
    _mobileAnalytics.ReportEvent(eventId, parameters.ToJson());
    // Comes after the report, so that this event is part of what is sent.
    if (sendBuffer) {
        _mobileAnalytics.SendEventsBuffer();
    }
}

// Completed orders go out as "level_count"; the number of started levels is the "level_number"
// that OnLevelEvent adds.
AnalyticsParameters AnalyticsService::GlobalParameters() const
{
    // Both counts are sent under two names each, so they are read once and the pairs agree.
    const int compasses = _playerInfo.GetBoosterCount(BoosterType::Compas);
    const int magnets = _playerInfo.GetBoosterCount(BoosterType::Magnet);
    return {
        {"global_level", _playerInfo.CurrentPlayerLevel()},
        {"payer", false},
        {"hard_balance", _playerInfo.Gems()},
        {"soft_balance", _playerInfo.Coins()},
        {"energy_balance", PlayerInfo::WholeEnergy(_playerInfo.Energy())},
        {"hint_show_balance", _playerInfo.GetBoosterCount(BoosterType::Hint)},
        {"compass_show_balance", compasses},
        {"magnet_show_balance", magnets},
        {"playtime", _data.Data.PlaySeconds},
        {"exp", _playerInfo.XP()},
        {"daily_count", _data.Data.DailyCompleteCount},
        {"level_count", _data.Data.OrdersCompleteCount},
        {"hint_magnet_balance", magnets},
        {"hint_compas_balance", compasses},
    };
}

void AnalyticsService::OnLevelStartEvent(AnalyticsParameters parameters)
{
    // Counted before the event is built: with 4 levels started so far, this start and the finish
    // that follows it both carry "level_number" 5.
    AddCounter(AnalyticsSaveDataType::LevelsStarted);
    OnLevelEvent("level_start", std::move(parameters));
}

void AnalyticsService::OnLevelFinishEvent(AnalyticsParameters parameters)
{
    OnLevelEvent("level_finish", std::move(parameters));
}

void AnalyticsService::OnLevelEvent(const std::string& eventId, AnalyticsParameters parameters)
{
    parameters.Set("level_number", _data.Data.LevelsStarted);
    SendMobileEvent(eventId, std::move(parameters), true, true);
}

void AnalyticsService::CheckAnalyticsAfterSaveLoad()
{
    // Empty when the group has not changed, and then nothing is sent.
    if (const auto change = _gameConfiguration.CheckUpdateAbGroup()) {
        const auto& [joined, groupName] = *change;
        SendMobileEvent("ab_group", {{"action", joined ? "add" : "remove"}, {"ab_group_name", groupName}});
    }
}

void AnalyticsService::SendTechDataEvent()
{
    const Hardware hardware = _device.DescribeHardware();
    const AnalyticsParameters parameters{
        {"ram", hardware.memoryMegabytes},
        {"gpu_name", hardware.gpuName},
        {"cpu_name", hardware.cpuName},
        {"cpu_cores", hardware.cpuCores},
        {"cpu_freq", hardware.cpuMegahertz},
        {"resolution", fmt::format("{}x{}", hardware.screenWidth, hardware.screenHeight)},
        {"density", hardware.dotsPerInch},
        {"is_support_astc", hardware.supportsAstc},
    };
    // Goes past SendMobileEvent, so it carries no player state and is sent in cheat mode too.
    _mobileAnalytics.ReportEvent("tech_data", parameters.ToJson());
}

void AnalyticsService::SendBackendAnalytics(const std::string& eventText, const AnalyticsParameters& parameters)
{
    _backend.SendBackendAnalytics(eventText, parameters);
}

void AnalyticsService::SendAttributionAdAnalytics(std::map<std::string, std::string> data)
{
    _attribution.SendAdRevenue(std::move(data));
}

void AnalyticsService::SendCurrencyEvent(const std::string& currency, const std::string& category,
                                         const std::string& item, int value)
{
    if (const auto event = CurrencyEvents.find(currency); event != CurrencyEvents.end()) {
        SendMobileEvent(event->second, {{"category", category}, {"item_id", item}, {"value", value}});
    }
}

void AnalyticsService::OnPlayerLevelChanged()
{
    const int level = _playerInfo.CurrentPlayerLevel();
    SendMobileEvent("level_up", {{"level", level}});
    // Level 5 sends "level_up" and also "level5" to the backend; level 6 sends only "level_up".
    if (std::ranges::binary_search(MilestoneLevels, level)) {
        SendBackendAnalytics(fmt::format("level{}", level));
    }
}

}  // namespace tuckaway
