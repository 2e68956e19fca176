/*
 * Runs one level on its map, from framing the camera to the end of play. `OnCreated` looks up the
 * map's bounds and spawn point holders, which `Init` relies on; `Init` then ties the mode to the
 * tournament, the analytics and the find sequences, and fills the field. Ids that are not placed
 * at first wait in `_shuffledItemsList`, and later refills draw on it. The level is over once
 * `_complete` is set or the spawner is inactive, and the ways to complete it check both first.
 */
#include "game/Levels/LevelScenes/LevelScene.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Authoring.h"
#include "engine/scene/Scene.h"
#include "game/Collectables/CollectablesSpawner.h"
#include "game/Collectables/SpawnPoint.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/LevelsConfig.h"
#include "game/Infrastructure/CameraController/ICameraController.h"
#include "game/Infrastructure/CameraController/LocationBounds.h"
#include "game/Levels/Boosters/Boosters.h"
#include "game/Levels/Combo.h"
#include "game/Levels/LevelBehaviours/ILevelBehaviour.h"
#include "game/Levels/LevelSceneAnalytics.h"
#include "game/Levels/LevelScenes/FindSequences.h"
#include "game/Levels/LevelTournament.h"
#include "game/Levels/LevelTutorial.h"
#include "game/Progression/Orders/OrdersModel.h"
#include "game/Progression/Tournaments/TournamentsModel.h"
#include "game/Scenery/Hulks/CreatureDriver.h"
#include "game/UI/Framework/UiService.h"
#include "game/UI/GameUI.h"
#include "game/UI/HintRing.h"
#include "game/UI/Popups/ActionsPopup/ActionsPanel.h"
#include "game/UI/Popups/GamePanel/GamePanel.h"
#include "game/UI/Popups/ShopPopup/ShopPanel.h"

#include <algorithm>

namespace tuckaway {
namespace {

/// The nodes of that name, active or not. Nothing is looked for below them, nor below a node that is switched off.
std::vector<Ref<Node>> FindParts(const Node& root, std::string_view name)
{
    std::vector<Ref<Node>> parts;
    for (Node* child : root.Children()) {
        if (child->Name() == name) {
            parts.emplace_back(child);
        } else if (child->IsActive()) {
            std::ranges::move(FindParts(*child, name), std::back_inserter(parts));
        }
    }
    return parts;
}

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool active)
{
    for (const Ref<Node>& node : nodes) {
        node->SetActive(active);
    }
}

void Tint(const std::vector<Ref<Node>>& parts, Color color)
{
    for (const Ref<Node>& part : parts) {
        for (Renderer* renderer : part->GetAllInChildren<Renderer>(true)) {
            renderer->SetColor(color);
        }
    }
}

// Reaches only the direct children of the holder; a marker nested deeper keeps its colour.
void TintMarkers(const Node& holder, Color color)
{
    for (const Node* child : holder.Children()) {
        if (auto* point = child->TryGet<SpawnPoint>()) {
            point->SetColor(color);
        }
    }
}

}  // namespace

void CustomOrderSpawnPoints::Describe(Fields& fields)
{
    fields("MaxOrderId", MaxOrderId);
    fields("SpawnPoints", SpawnPoints);
}

void CustomLocalOrderSpawnPoints::Describe(Fields& fields)
{
    fields("LocalSpawnPoints", LocalSpawnPoints);
}

LevelScene::LevelScene(CollectablesSpawner& spawner, Boosters& boosters, LevelTutorial& levelTutorial,
                       const UiService& uiService, ICameraController& cameraController,
                       const GameConfiguration& gameConfig, TournamentsModel& tournamentsModel,
                       const OrdersModel& ordersModel)
    : _cameraController(cameraController), _gameConfig(gameConfig), _spawner(spawner), _boosters(boosters),
      _levelTutorial(levelTutorial), _uiService(uiService), _tournamentsModel(tournamentsModel),
      _ordersModel(ordersModel), _gamePanel(uiService.Get<GamePanel>())
{}

// Defined here because the header only forward-declares the types behind the unique pointers, and
// deleting them needs the full types.
LevelScene::~LevelScene() = default;

void LevelScene::Describe(Fields& fields)
{
    // Both are optional. A map without them keeps empty lists, and `ChooseSpawnPoints` then falls
    // through to the holders.
    fields.Optional("_customOrderSpawnPoints", _customOrderSpawnPoints);
    fields.Optional("_customLocalOrderSpawnPoints", _customLocalOrderSpawnPoints);
}

void LevelScene::OnCreated()
{
    _gamePanel.OnBackgroundClick.Subscribe(this, &LevelScene::OnInputAction);
    _gamePanel.OnHomeButtonPressed.Subscribe(this, &LevelScene::OnHomeButtonPressed);
    // `CompleteLevel` makes no check of its own, so the test stands here and covers overrides of
    // the cheat handler too.
    _gamePanel.OnCompleteCheatClick.Subscribe(this, [this] {
        if (!IsOver()) {
            GamePanelOnOnCompleteCheatClick();
        }
    });

    // The map must contain a `LocationBounds`, as it is used at once and again throughout `Init`.
    _cameraLimits = GetNode().GetInChildren<LocationBounds>();
    _cameraController.SetBounds(_cameraLimits->GetBounds(), false);
    _cameraController.SetCurrentCameraPosition(_cameraLimits->GetEntrancePosition());
    _cameraController.TouchBounds.Subscribe(_cameraLimits.Get(), &LocationBounds::ShowBorders);

    _spawnPointsHolders = FindParts(GetNode(), "Spots");
    // Switches the holders on whatever state the map was saved in.
    ShowSpawnPoints();
}

void LevelScene::Init(ILevelBehaviour& levelBehaviour)
{
    Container& services = GetScene().Services();
    _levelBehaviour = &levelBehaviour;
    levelBehaviour.OnNeedComplete.Subscribe(this, &LevelScene::Finish);
    _levelTournament = services.Create<LevelTournament>(levelBehaviour);
    _levelSceneAnalytics =
        services.Create<LevelSceneAnalytics>(levelBehaviour.GetLevelName(), levelBehaviour.GetBehaviourType());
    // Keeps references to the two objects made above, so they must exist first. They are also
    // declared before it in the class, and so are destroyed after it.
    _findSequences = services.Create<FindSequences>(*this, levelBehaviour, *_levelSceneAnalytics, *_levelTournament);
    _gamePanel.Init(levelBehaviour.GetItemRequests(), levelBehaviour.GetId(), levelBehaviour.GetBehaviourType(),
                    _tournamentsModel.IsActive(), _tournamentsModel.GetItemId());

    _spawner.Init(ChooseSpawnPoints(), _cameraLimits->GetObjectsBounds());
    for (CreatureDriver* driver : GetNode().GetAllInChildren<CreatureDriver>(true)) {
        driver->CheckLimits(_cameraLimits->GetCreaturesBounds());
    }
    _cameraLimits->Hide();
    _cameraController.SetLockDrag(false);
    _cameraController.ZoomChanged.Subscribe(this, [this] { _levelSceneAnalytics->ZoomUse(); });

    // The lesson decides which buttons show, and the first items keep clear of them.
    InitBoostersAndTutorial();
    GenerateItems();
    // Sets the obstacles either way, on or off, as the mode asks. `FindParts` also returns
    // matching nodes that are switched off, which is what allows them to be switched on here.
    SetAllActive(FindParts(GetNode(), "Obstacles"), levelBehaviour.UseAdditionalObstacles());
    // Set last, because `Tick` does nothing until then and so never meets a half-built level.
    _initialized = true;
}

void LevelScene::ColorizeMaps(const FieldColorScheme& scheme)
{
    // The grass decides for both: a map without it keeps its own colours, even if it has paths.
    if (const std::vector<Ref<Node>> grassMap = FindParts(GetNode(), "Grass"); !grassMap.empty()) {
        Tint(grassMap, scheme.grassColor);
        Tint(FindParts(GetNode(), "Paths"), scheme.pathsColor);
    }
}

bool LevelScene::PaidMissClick() const
{
    // Needs `Init` to have run, as there is no mode before that.
    return _levelBehaviour->HasPaidMissclick();
}

void LevelScene::OnInputAction()
{
    _uiService.Get<GameUI>().HideItemNotificator();
    _levelTutorial.OnInputAction();
}

void LevelScene::OnMissed(Vec2 worldPoint)
{
    _levelSceneAnalytics->MissClick(worldPoint);
    if (Combo* combo = _levelBehaviour->GetCombo()) {
        combo->DecreaseOnMiss();
    }
}

void LevelScene::AddItemOnField(bool checkDistance)
{
    if (_shuffledItemsList.empty()) {
        return;
    }
    const std::set<int>& onField = _spawner.GetCollectablesItemsIndexHashSet();
    // Picks the first waiting id that is not on the field. With 5, 5, 7 waiting and a 5 on the
    // field, the 7 goes next; with only 5, 5 waiting, the fallback takes the first 5, so
    // duplicates still get placed.
    auto next = std::ranges::find_if(_shuffledItemsList, [&](int id) { return !onField.contains(id); });
    if (next == _shuffledItemsList.end()) {
        next = _shuffledItemsList.begin();
    }
    // Erased only once it is placed. An id that found no point keeps its position in the list and
    // can be tried again at the next refill.
    if (Place(_levelBehaviour->GetItemType(), _levelBehaviour->GetCharacterId(), *next, checkDistance, false)) {
        _shuffledItemsList.erase(next);
    }
}

void LevelScene::AddItemsOnField(int count, bool checkDistance)
{
    // Each round looks at the field afresh, so an item just placed counts as present for the next.
    // With 2 ids waiting and a count of 3, the last round does nothing.
    for (int i = 0; i < count; ++i) {
        AddItemOnField(checkDistance);
    }
}

void LevelScene::CheckWin()
{
    // The home button was locked when the field ran empty. Items here mean that the refill
    // succeeded and play goes on.
    if (_spawner.IsCollectables()) {
        _gamePanel.SetLockedHomeButton(false);
    } else {
        Finish();
    }
}

std::vector<Ref<SpawnPoint>> LevelScene::ChooseSpawnPoints() const
{
    for (const CustomOrderSpawnPoints& local : _customLocalOrderSpawnPoints.LocalSpawnPoints) {
        // An exact match with the current order comes before the general list, and its points are
        // returned even if there are none.
        if (local.MaxOrderId == _ordersModel.CurrentOrderId()) {
            return local.SpawnPoints;
        }
    }
    // Here the id is an upper limit on completed orders: with 2, the list serves players with 0, 1
    // or 2 completed, and the third completion ends it. The default of 0 would match a new player,
    // hence the test for an empty list.
    if (_ordersModel.CompletedCount() <= _customOrderSpawnPoints.MaxOrderId &&
        !_customOrderSpawnPoints.SpawnPoints.empty()) {
        return _customOrderSpawnPoints.SpawnPoints;
    }
    std::vector<Ref<SpawnPoint>> points;
    for (const Ref<Node>& holder : _spawnPointsHolders) {
        std::ranges::copy(holder->GetAllInChildren<SpawnPoint>(), std::back_inserter(points));
    }
    return points;
}

void LevelScene::ShowSpawnPoints()
{
    SetAllActive(_spawnPointsHolders, true);
}

void LevelScene::HideSpawnPoints()
{
    SetAllActive(_spawnPointsHolders, false);
}

void LevelScene::ColorizeSpawnPoints()
{
    for (const Ref<Node>& holder : _spawnPointsHolders) {
        if (!holder->Children().empty()) {
            // One hue for each holder, so the markers directly under it share a colour that tells
            // them from those of other holders.
            const float hue = Random::Value();
            TintMarkers(*holder, Color::FromHsv(hue, Random::Range(0.7f, 0.9f), 1));
        }
    }
}

void LevelScene::WhiteSpawnPoints()
{
    for (const Ref<Node>& holder : _spawnPointsHolders) {
        TintMarkers(*holder, Color{});
    }
}

void LevelScene::CompleteLevel()
{
    // Set before the calls below, so that if one of them leads back to `Finish`, the level already
    // counts as over and is not completed twice.
    _complete = true;
    _boosters.Deactivate();
    _levelTutorial.Deactivate();
    NeedClearInput.Raise();
    _levelBehaviour->Complete(false);
}

void LevelScene::Tick()
{
    // Frames can pass before `Init`, when there is no mode to update, and after `Disable`.
    if (!_initialized) {
        return;
    }
    const auto& actionsPanel = _uiService.Get<ActionsPanel>();
    const bool noPopup = !actionsPanel.SettingPopupActive() && !actionsPanel.ShowBuyEnergyPopupActive() &&
                         !_uiService.Get<ShopPanel>().IsActive();
    // The first flag also needs the game panel and something left to find, while the second
    // depends on popups alone. On an emptied field that awaits its refill, with no popup open, the
    // mode gets false and true.
    _levelBehaviour->Update(noPopup && _gamePanel.IsActive() && _spawner.IsCollectables(), noPopup);
    _levelSceneAnalytics->Update();
}

void LevelScene::OnDestroyed()
{
    // A scene destroyed before `Init` has no sequences. Otherwise the magnets settle first, while
    // the spawner is not yet disposed of: counting can end the level, and `Finish` asks the
    // spawner whether it is active.
    if (_findSequences) {
        _findSequences->SettleMagnets();
    }
    _uiService.Get<GameUI>().GetHintRing().Clear();
    _spawner.Dispose();
    _boosters.Dispose();
    _levelTutorial.Dispose();
}

void LevelScene::Finish()
{
    if (!IsOver()) {
        // Set before `OnInputAction`, which runs lesson code, so that nothing it sets off can
        // enter here again ahead of `CompleteLevel`.
        _complete = true;
        OnInputAction();
        CompleteLevel();
    }
}

bool LevelScene::IsOver() const
{
    // The home button switches the spawner off, so a win check still waiting at that moment can no
    // longer complete the level.
    return _complete || !_spawner.Active();
}

void LevelScene::GenerateItems()
{
    // A tap on an item under a button would press the button, and one under a bar would reach nothing. Once the view
    // moves, those places are fair again, and a refill lands out of view anyway.
    _coveredAtFirstView = CoveredByScreen();
    _shuffledItemsList = _levelBehaviour->GetItemsList();
    Random::Shuffle(_shuffledItemsList);
    const int total = static_cast<int>(_shuffledItemsList.size());
    const bool placeAll = _gameConfig.TestMode() || _levelBehaviour->GenerateAllItemsOnField();
    // With 40 ids and a limit of 25, this tries 25 and leaves 15 waiting for refills; in test
    // mode, or if the mode asks for it, all 40 are tried. Distance is not checked, so the first
    // items may lie in view.
    AddItemsOnField(placeAll ? total : std::min(total, _gameConfig.MaxItemsOnField()), false);

    // Event items use their type as their id and never enter the waiting list, so one that finds
    // no point is not tried again.
    for (const CollectableItemType itemType : _levelTournament->GenerateItems()) {
        Place(itemType, _levelTournament->GetCharacterId(), static_cast<int>(itemType), true, true);
    }
    // Every later `Place` passes this list too, and emptied it rules out no places.
    _coveredAtFirstView.clear();
}

// The boxes come out in world coordinates for the camera's present position and zoom, so they are
// out of date as soon as the view moves.
std::vector<Rect> LevelScene::CoveredByScreen() const
{
    const Camera& camera = *_cameraController.CurrentCamera();
    std::vector<Rect> covered;
    for (const Rect& box : _gamePanel.CoveringBoxes()) {
        covered.push_back({camera.ScreenToWorldPoint(box.min), camera.ScreenToWorldPoint(box.max)});
    }
    return covered;
}

bool LevelScene::Place(CollectableItemType itemType, CharacterId characterId, int itemId, bool checkDistance,
                       bool events)
{
    // Offers a single id, so a count above zero means that this very item found a point.
    return _spawner.AddCollectables(itemType, characterId, {itemId}, _cameraController.GetOrthographicBounds(), 0,
                                    checkDistance, events, _coveredAtFirstView) > 0;
}

void LevelScene::InitBoostersAndTutorial()
{
    _boosters.Init(_levelBehaviour->GetId());
    _boosters.OnUseHintAnalytics.Subscribe(this, [this](BoosterType type) { _levelSceneAnalytics->HintUse(type); });
    ShowBoosterIcons(MembersOf<BoosterType>());

    // The handlers are attached before the lesson's `Init` below, so that whatever it raises while
    // starting is heard.
    _levelTutorial.NeedLockHomeButton.Subscribe(this, [this](bool locked) { _gamePanel.SetLockedHomeButton(locked); });
    _levelTutorial.NeedShowBoosterIcons.Subscribe(this, &LevelScene::ShowBoosterIcons);
    _levelTutorial.NeedBlinkHintIcon.Subscribe(this, [this] {
        // A blink may be asked for after the level is complete, when the boosters have been
        // deactivated.
        if (!_complete) {
            _boosters.BlinkBoostersIcon(BoosterType::Hint);
        }
    });
    _levelTutorial.Init(_levelBehaviour->GetId());
    // Asked only after the lesson has been set up for this level.
    _gamePanel.ShowHomeButton(_levelTutorial.CanGoHome());
}

void LevelScene::ShowBoosterIcons(const std::vector<BoosterType>& boosters)
{
    // A level of the `Quest` type shows no boosters, whoever asks, the lesson included.
    const bool isDrive = _levelBehaviour->GetBehaviourType() == LevelType::Quest;
    _boosters.ShowBoostersIcons(isDrive ? std::vector<BoosterType>{} : boosters);
}

void LevelScene::OnHomeButtonPressed()
{
    // The spawner goes first: from here on `IsOver` holds, so nothing that deactivating the mode
    // sets off can complete the level.
    _spawner.SetActive(false);
    _levelBehaviour->Deactivate();
}

}  // namespace tuckaway
