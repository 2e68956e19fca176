/*
 * Creates the three boosters for a level and stands between them and the rest of the game. A press
 * comes from the game panel through `ShowBooster` to the booster's `Show`; the booster answers by
 * events, which end in analytics or in a blinking button. `Init` has to run first, since until
 * then the map is empty and a call by type finds nothing. After `Dispose` the map is empty again,
 * with the same effect.
 */
#include "game/Levels/Boosters/Boosters.h"

#include "game/Infrastructure/Analytics/AnalyticsService.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Levels/Boosters/CompassBooster.h"
#include "game/Levels/Boosters/HintBooster.h"
#include "game/Levels/Boosters/MagnetBooster.h"
#include "game/UI/Framework/UiService.h"
#include "game/UI/Popups/GamePanel/GamePanel.h"

#include <algorithm>

namespace tuckaway {

Boosters::Boosters(CollectablesSpawner& spawner, ICameraController& cameraController, PlayerInfo& playerInfo,
                   ISoundManager& soundManager, LevelTutorial& levelTutorial, const UiService& uiService,
                   IAdsSystem& adsSystem, const TimeService& timeService, const GameConfiguration& gameConfig,
                   AnalyticsService& analyticsService)
    : _services{spawner, cameraController, playerInfo, soundManager, levelTutorial, uiService}, _adsSystem(adsSystem),
      _timeService(timeService), _gameConfig(gameConfig), _analyticsService(analyticsService),
      _gamePanel(uiService.Get<GamePanel>())
{}

void Boosters::Init(int currentOrder)
{
    _currentOrder = currentOrder;
    _gamePanel.OnBoosterClick.Subscribe(this, &Boosters::ShowBooster);

    _boosters[BoosterType::Hint] = std::make_unique<HintBooster>(_services, _adsSystem, _timeService);
    _boosters[BoosterType::Compas] = std::make_unique<CompassBooster>(_services, _gameConfig);
    _boosters[BoosterType::Magnet] = std::make_unique<MagnetBooster>(_services);
    for (const auto& [type, booster] : _boosters) {
        booster->SendAnalytics.Subscribe(this, &Boosters::ReportUse);
        booster->NeedAnimate.Subscribe(this, &Boosters::BlinkBoostersIcon);
    }
    // Set last, so that ticks begin only with all three boosters in place.
    _active = true;
}

void Boosters::Tick()
{
    if (!_active) {
        return;
    }
    for (const auto& [type, booster] : _boosters) {
        booster->Update();
    }
}

void Boosters::Dispose()
{
    // Each booster first undoes what it has on screen, as a running compass does; destroying it
    // alone would leave that there.
    for (const auto& [type, booster] : _boosters) {
        booster->Dispose();
    }
    _boosters.clear();
}

void Boosters::ShowBooster(BoosterType boosterType)
{
    if (IBooster* booster = Find(boosterType)) {
        booster->Show();
    }
}

void Boosters::TryUse(BoosterType boosterType)
{
    if (IBooster* booster = Find(boosterType)) {
        booster->TryUse();
    }
}

bool Boosters::IsActive(BoosterType boosterType) const
{
    const IBooster* booster = Find(boosterType);
    // Hint and magnet keep the default answer of true, so for them this says only that `Init` has
    // made them; the compass answers whether it is running.
    return booster && booster->IsActive();
}

void Boosters::ItemCollect()
{
    for (const auto& [type, booster] : _boosters) {
        booster->ItemCollected();
    }
}

void Boosters::ShowBoostersIcons(const std::vector<BoosterType>& boosterTypesForShow)
{
    const auto isShown = [&](BoosterType type) { return std::ranges::count(boosterTypesForShow, type) > 0; };
    _gamePanel.ShowBoosters(isShown(BoosterType::Hint), isShown(BoosterType::Compas), isShown(BoosterType::Magnet));
}

void Boosters::BlinkBoostersIcon(BoosterType boosterType)
{
    _gamePanel.BlinkBoostersIcon(boosterType);
}

IBooster* Boosters::Find(BoosterType boosterType) const
{
    const auto found = _boosters.find(boosterType);
    return found == _boosters.end() ? nullptr : found->second.get();
}

void Boosters::ReportUse(BoosterType boosterType)
{
    const PlayerInfo& player = _services.playerInfo;
    // Level id 3 and sub-level 2 give `3_2`.
    const std::string location =
        fmt::format("{}_{}", static_cast<int>(player.CurrentLevelId()), player.CurrentSubLevel());
    _analyticsService.SendMobileEvent(
        "use_hint", {{"hint_id", ToString(boosterType)}, {"order_id", _currentOrder}, {"location_id", location}});
    // Raised for each type of booster, not for the hint alone, as is the `use_hint` event above.
    OnUseHintAnalytics.Raise(boosterType);
}

}  // namespace tuckaway
