/*
 * Declares the owner of a level's boosters, which keeps them by type and shares one set of
 * services among them. `Init` starts an object's work, `Tick` then runs it frame by frame, and
 * `Deactivate` or `Dispose` ends that.
 */
#pragma once

#include "engine/container/Container.h"
#include "game/Levels/Boosters/BaseBooster.h"

#include <map>
#include <memory>
#include <vector>

namespace tuckaway {

class AnalyticsService;
class GameConfiguration;
class IAdsSystem;
class TimeService;

/// The boosters of one level: it hands them the presses of their buttons, ticks them and reports their use.
class Boosters final : public Object, public ITickable {
public:
    Boosters(CollectablesSpawner& spawner, ICameraController& cameraController, PlayerInfo& playerInfo,
             ISoundManager& soundManager, LevelTutorial& levelTutorial, const UiService& uiService,
             IAdsSystem& adsSystem, const TimeService& timeService, const GameConfiguration& gameConfig,
             AnalyticsService& analyticsService);

    void Init(int currentOrder);
    void Tick() override;
    // Stops the ticks only: a running compass freezes where it is, and presses still get through.
    void Deactivate() { _active = false; }
    void Dispose();

    void ShowBooster(BoosterType boosterType);
    void TryUse(BoosterType boosterType);
    bool IsActive(BoosterType boosterType) const;
    /// An item was found by a tap.
    void ItemCollect();

    void ShowBoostersIcons(const std::vector<BoosterType>& boosterTypesForShow);
    void BlinkBoostersIcon(BoosterType boosterType);

    Event<BoosterType> OnUseHintAnalytics;

private:
    // Null for a type that has no booster, as before `Init`; the map keeps ownership.
    IBooster* Find(BoosterType boosterType) const;
    void ReportUse(BoosterType boosterType);

    // Holds references, and each booster gets a copy, so the services must outlive them all.
    BaseBooster::Services _services;
    IAdsSystem& _adsSystem;
    const TimeService& _timeService;
    const GameConfiguration& _gameConfig;
    AnalyticsService& _analyticsService;
    GamePanel& _gamePanel;
    std::map<BoosterType, std::unique_ptr<IBooster>> _boosters;
    int _currentOrder = 0;
    bool _active = false;
};

}  // namespace tuckaway
