#pragma once

#include "engine/container/Container.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "game/Core/BoosterType.h"

#include <optional>
#include <vector>

namespace tuckaway {

class CollectablesSpawner;
class GameConfiguration;
class GamePanel;
class GameUI;
class ICameraController;
class OrdersModel;
class TimeService;
class Tutorial;
class TutorialPanel;
class UiService;

/// Teaches the first tap and the three boosters, and keeps a booster's button hidden until then. A booster's lesson
/// comes back in every order until that button is pressed.
class LevelTutorial final : public Object, public ITickable {
public:
    LevelTutorial(Tutorial& tutorial, ICameraController& cameraController, CollectablesSpawner& collectablesSpawner,
                  const UiService& uiService, const GameConfiguration& gameConfig, OrdersModel& ordersModel,
                  const TimeService& timeService);

    /// Takes the mode's id: only orders, whose ids are above 0, have lessons.
    void Init(int orderId);
    void Tick() override;
    void Deactivate() { _active = false; }
    /// Releases what an unfinished lesson holds beyond the level.
    void Dispose();

    bool IsActive() const { return _active; }
    /// Whether a find may release the spawner's lock.
    bool CanUnlock() const { return _canUnlock; }
    bool CanGoHome() const;
    bool TutorialLevelComplete(BoosterType boosterType) const;
    bool HintBlinked() const;

    /// An item was tapped, and is not counted yet.
    void CheckTutorialOnClick(int collectedItems, bool compassIsActive);
    void ItemCollect();
    void CheckTutorialOnBoosterClick(BoosterType boosterType);
    void OnInputAction();

    Event<std::vector<BoosterType>> NeedShowBoosterIcons;
    Event<bool> NeedLockHomeButton;
    Event<> NeedBlinkHintIcon;

private:
    int FirstOrderId() const;
    void PrepareLessons();
    /// True when the later lessons have to wait for another level.
    bool PrepareBoosterLesson(BoosterType boosterType);
    std::vector<BoosterType> TaughtBoosters() const;

    Task<> TeachFirstTap();
    Task<> TeachTaskBar();
    Task<> TeachBooster(BoosterType boosterType);
    Task<> ShowDarknessRing(BoosterType boosterType);

    void SetCanUnlock(bool canUnlock);
    void LockCamera(bool locked);
    void UnlockBoosterButtons();

    Tutorial& _tutorial;
    ICameraController& _cameraController;
    CollectablesSpawner& _collectablesSpawner;
    const GameConfiguration& _gameConfig;
    OrdersModel& _ordersModel;
    const TimeService& _timeService;
    GameUI& _gameUI;
    GamePanel& _gamePanel;
    TutorialPanel& _tutorialPanel;

    bool _active = false;
    int _orderId = 0;
    bool _canUnlock = true;
    bool _waitFirstItemClick = false;
    bool _holdsCamera = false;
    /// The start of the wait for the hint's first blink, while there is one.
    std::optional<DateTime> _checkTime;
};

}  // namespace tuckaway
