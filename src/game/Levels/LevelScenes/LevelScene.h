#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/Core/BoosterType.h"
#include "game/Core/CharacterId.h"
#include "game/Core/CollectableItemType.h"

#include <memory>
#include <vector>

namespace tuckaway {

class Boosters;
class CollectablesSpawner;
class FindSequences;
class GameConfiguration;
class GamePanel;
class ICameraController;
class ILevelBehaviour;
class LevelSceneAnalytics;
class LevelTournament;
class LevelTutorial;
class LocationBounds;
class OrdersModel;
class SpawnPoint;
class TournamentsModel;
class UiService;
struct FieldColorScheme;

struct CustomOrderSpawnPoints {
    int MaxOrderId = 0;
    std::vector<Ref<SpawnPoint>> SpawnPoints;

    void Describe(Fields& fields);
};

/// Here each `MaxOrderId` names exactly one order.
struct CustomLocalOrderSpawnPoints {
    std::vector<CustomOrderSpawnPoints> LocalSpawnPoints;

    void Describe(Fields& fields);
};

/// One sub-level being played: it fills the field with what the mode asks for, ticks the mode, and ends the level. A
/// level completes once at most, and never after the player has left it.
///
/// It finds the parts of its map by their names, which docs/locations.md lists.
class LevelScene : public Component {
public:
    LevelScene(CollectablesSpawner& spawner, Boosters& boosters, LevelTutorial& levelTutorial,
               const UiService& uiService, ICameraController& cameraController, const GameConfiguration& gameConfig,
               TournamentsModel& tournamentsModel, const OrdersModel& ordersModel);
    ~LevelScene() override;

    void Describe(Fields& fields) override;

    /// The mode must last as long as the scene.
    virtual void Init(ILevelBehaviour& levelBehaviour);
    void ColorizeMaps(const FieldColorScheme& scheme);
    void Enable() { GetNode().SetActive(true); }
    virtual void Disable() { _initialized = false; }

    bool Initialized() const { return _initialized; }
    bool Completed() const { return _complete; }
    bool PaidMissClick() const;

    void OnInputAction();
    void OnMissed(Vec2 worldPoint);

    /// Places the next waiting item, preferring one that is not on the field yet and, with `checkDistance`, a point
    /// out of view. An item that finds no point goes on waiting.
    void AddItemOnField(bool checkDistance);
    void AddItemsOnField(int count, bool checkDistance);
    /// Completes the level if the field is empty, and otherwise gives the player the top buttons back.
    void CheckWin();

    /// The points that this level hides its items on, as far as they are inside its bounds.
    virtual std::vector<Ref<SpawnPoint>> ChooseSpawnPoints() const;

    /// For inspecting a map.
    void ShowSpawnPoints();
    void HideSpawnPoints();
    void ColorizeSpawnPoints();
    void WhiteSpawnPoints();

    Event<> NeedClearInput;

protected:
    virtual void GamePanelOnOnCompleteCheatClick() { CompleteLevel(); }
    virtual void CompleteLevel();
    virtual void Tick();
    void OnCreated() override;
    void OnDestroyed() override;

    /// Completes the level whatever is left on the field, unless it is over already.
    void Finish();

    ICameraController& _cameraController;
    const GameConfiguration& _gameConfig;
    ILevelBehaviour* _levelBehaviour = nullptr;

private:
    void Update() override { Tick(); }

    bool IsOver() const;
    void GenerateItems();
    std::vector<Rect> CoveredByScreen() const;
    bool Place(CollectableItemType itemType, CharacterId characterId, int itemId, bool checkDistance, bool events);
    void InitBoostersAndTutorial();
    void ShowBoosterIcons(const std::vector<BoosterType>& boosters);
    void OnHomeButtonPressed();

    CollectablesSpawner& _spawner;
    Boosters& _boosters;
    LevelTutorial& _levelTutorial;
    const UiService& _uiService;
    TournamentsModel& _tournamentsModel;
    const OrdersModel& _ordersModel;
    GamePanel& _gamePanel;

    Ref<LocationBounds> _cameraLimits;
    std::vector<Ref<Node>> _spawnPointsHolders;
    CustomOrderSpawnPoints _customOrderSpawnPoints;
    CustomLocalOrderSpawnPoints _customLocalOrderSpawnPoints;

    std::unique_ptr<LevelTournament> _levelTournament;
    std::unique_ptr<LevelSceneAnalytics> _levelSceneAnalytics;
    std::unique_ptr<FindSequences> _findSequences;
    /// The ids that are still to be placed.
    std::vector<int> _shuffledItemsList;
    /// While the first items are placed: where the game panel lies over the world.
    std::vector<Rect> _coveredAtFirstView;
    bool _initialized = false;
    bool _complete = false;
};

}  // namespace tuckaway
