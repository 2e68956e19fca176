/*
 * Answers the spawner's three collect events with coroutines that may overlap: a tapped item, an
 * event item and a magnet's haul. A tapped item flies and is counted at once, while the refill,
 * the freeing of its spawn point and the win check wait for the flight time. A magnet's haul is
 * kept in `_magnetLoads` and counted only after the waits, unless `SettleMagnets` counts it
 * sooner. Whichever find leaves the field empty takes a ticket from `_lastTicket`, and only the
 * newest ticket may lead to a win check.
 */
#include "game/Levels/LevelScenes/FindSequences.h"

#include "engine/core/Waits.h"
#include "engine/render/Camera.h"
#include "game/Collectables/CollectablesSpawner.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Infrastructure/CameraController/ICameraController.h"
#include "game/Infrastructure/SoundManager/ISoundManager.h"
#include "game/Infrastructure/TimeService/TimeService.h"
#include "game/Levels/Boosters/Boosters.h"
#include "game/Levels/Combo.h"
#include "game/Levels/LevelBehaviours/ILevelBehaviour.h"
#include "game/Levels/LevelSceneAnalytics.h"
#include "game/Levels/LevelScenes/LevelScene.h"
#include "game/Levels/LevelTournament.h"
#include "game/Levels/LevelTutorial.h"
#include "game/UI/Framework/UiService.h"
#include "game/UI/GameUI.h"
#include "game/UI/HintRing.h"
#include "game/UI/Popups/GamePanel/GamePanel.h"

#include <utility>

namespace tuckaway {
namespace {

/// After a longer pause the tap sound starts again from its lowest note.
constexpr double TapSoundPause = 5;
constexpr float WinCheckDelay = 0.5f;
constexpr float MagnetCountDelay = 0.5f;
constexpr float MagnetDespawnDelay = 1;
// At most this many items come back after a magnet, however many it took: a haul of 5 is followed
// by up to 3 new items.
constexpr int MagnetRefill = 3;

}  // namespace

// The tap clock starts at construction, so a first find within five seconds of that does not count
// as following a long pause.
FindSequences::FindSequences(LevelScene& level, ILevelBehaviour& levelBehaviour, LevelSceneAnalytics& analytics,
                             LevelTournament& tournament, CollectablesSpawner& spawner, Boosters& boosters,
                             LevelTutorial& levelTutorial, const UiService& uiService,
                             ICameraController& cameraController, ISoundManager& soundManager,
                             const TimeService& timeService, const GameConfiguration& gameConfig)
    : _level(level), _levelBehaviour(levelBehaviour), _analytics(analytics), _tournament(tournament), _spawner(spawner),
      _boosters(boosters), _levelTutorial(levelTutorial), _cameraController(cameraController),
      _soundManager(soundManager), _timeService(timeService), _gameConfig(gameConfig), _gameUI(uiService.Get<GameUI>()),
      _gamePanel(uiService.Get<GamePanel>()), _tapClickTime(timeService.UtcNow())
{
    spawner.OnCollect.Subscribe(this, &FindSequences::CollectablesSpawnerOnOnCollect);
    spawner.OnEventItemCollect.Subscribe(this, &FindSequences::CollectablesSpawnerOnOnEventItemCollect);
    spawner.OnMagnetCollect.Subscribe(this, &FindSequences::CollectablesSpawnerOnMagnetCollect);
}

void FindSequences::SettleMagnets()
{
    // Starts from the first entry again each time, because `CountMagnet` removes the entry and an
    // iterator kept across that call would be invalid.
    while (!_magnetLoads.empty()) {
        const int magnetIndex = _magnetLoads.begin()->first;
        HideMagnet(magnetIndex);
        CountMagnet(magnetIndex);
    }
}

Task<> FindSequences::CollectablesSpawnerOnOnCollect(Ref<ICollectable> item)
{
    // Read before the wait, since the landing callback in `Fly` may have despawned the item by the
    // time the point is freed.
    const int itemId = item->GetItemId();
    const int spawnPointIndex = item->GetSpawnPointIndex();

    AddComboCounter();
    if (_levelTutorial.IsActive()) {
        _levelTutorial.CheckTutorialOnClick(_levelBehaviour.TakenCount(), _boosters.IsActive(BoosterType::Compas));
    }
    Report(*item, "none");
    // Has to be asked before `AddCounter` below. With 3 needed and 2 collected, 3 == 2 + 1 marks
    // this find as the one that completes the request; once counted, the test would be 3 == 3 + 1
    // and fail.
    const std::optional<ItemRequest> request = _levelBehaviour.GetItemRequest(itemId);
    const bool showMark = _levelBehaviour.GetBehaviourType() != LevelType::Quest && request &&
                          request->NeedCount == request->CollectCount + 1;
    Fly(*item, _gamePanel.GetTaskTransform(itemId), showMark, true);

    _levelBehaviour.AddCounter(itemId);
    _levelTutorial.ItemCollect();
    _boosters.ItemCollect();
    // Taken before the refill, so it records whether this very find emptied the field.
    const int ticket = NoteEmptyField();

    co_await Delay(_gameConfig.FlyingItemFlyDuration());
    // In this order, so that the new item does not appear where the last one was.
    _level.AddItemOnField(true);
    _spawner.FreePoint(spawnPointIndex);
    CheckWinSoon(ticket);
}

// An event item feeds the combo and the tournament, but it brings no refill, takes no ticket and
// leaves the mode's counters alone.
Task<> FindSequences::CollectablesSpawnerOnOnEventItemCollect(Ref<ICollectable> item)
{
    const int spawnPointIndex = item->GetSpawnPointIndex();
    AddComboCounter();
    Fly(*item, _gamePanel.GetEventInformerTransform(), false, false);

    // A copy from before `CollectItem`, so the informer adds the one itself: 4 collected before
    // shows as 5, beside the need and the reward as they stood then.
    const LevelTournament::Counters before = _tournament.GetCounters();
    _tournament.CollectItem();
    _gamePanel.ShowEventItemsInformer(before.collected + 1, before.needed, before.itemIcon, before.rewardType);

    co_await Delay(_gameConfig.FlyingItemFlyDuration());
    _spawner.FreePoint(spawnPointIndex);
}

Task<> FindSequences::CollectablesSpawnerOnMagnetCollect(Items items)
{
    _gameUI.HideItemNotificator();
    const int magnetIndex = _gamePanel.ShowMagnet(items);
    const int ticket = NoteEmptyField();
    _boosters.TryUse(BoosterType::Magnet);
    // Creates the entry, shown by default. It is filled before the first wait, so that
    // `SettleMagnets` finds the whole haul if the level is unloaded during the waits.
    MagnetLoad& load = _magnetLoads[magnetIndex];
    for (const Ref<ICollectable>& item : items) {
        Report(*item, "magnet");
        load.itemIds.push_back(item->GetItemId());
    }

    co_await Delay(_gameConfig.FlyingItemFlyDuration());
    HideMagnet(magnetIndex);
    co_await Delay(MagnetCountDelay);
    CountMagnet(magnetIndex);
    // Once the spawner is inactive, as after the home button, nothing is refilled; the haul has
    // been counted by then all the same.
    if (!_spawner.Active()) {
        co_return;
    }
    // The taken items still hold their points here, and free them only after the next wait, so the
    // new items do not appear in the same places.
    _level.AddItemsOnField(MagnetRefill, true);
    ReleaseSpawner();

    co_await Delay(MagnetDespawnDelay);
    for (const Ref<ICollectable>& item : items) {
        _spawner.FreePoint(item->GetSpawnPointIndex());
        _spawner.Despawn(item);
    }
    // `Disable` clears this flag, and a level put away during the wait gets no win check.
    if (_level.Initialized()) {
        CheckWinSoon(ticket);
    }
}

void FindSequences::AddComboCounter()
{
    if (Combo* combo = _levelBehaviour.GetCombo()) {
        if (const std::optional<ComboBonusReward> reward = combo->AddComboCounter(1)) {
            _gamePanel.ShowComboReward(*reward);
        }
    }
}

void FindSequences::Report(const ICollectable& item, const std::string& hintName)
{
    // Must run before `Fly` prepares the item to leave, as the report uses the place where it was
    // found.
    _analytics.ItemCollect(item.GetItemId(), hintName, _cameraController.GetRelativePosition(item.GetPosition()));
    _gameUI.GetHintRing().Hide(item.GetTargetTransform());
}

void FindSequences::PlaySoundTapOnItem()
{
    const DateTime now = _timeService.UtcNow();
    // The exchange stores this tap's time and yields the previous one. Taps at 0, 4 and 10 seconds
    // leave gaps of 4 and 6, so only the last starts the notes again.
    _soundManager.PlayTapSound((now - std::exchange(_tapClickTime, now)).TotalSeconds() > TapSoundPause);
    if (const auto& settings = _soundManager.Settings(); settings && settings->VibroOn) {
        _soundManager.PlayVibro(HapticClipId::TickHaptic);
    }
}

void FindSequences::Fly(ICollectable& item, Node& target, bool showMark, bool jump)
{
    const Vec2 screenPoint = _cameraController.CurrentCamera()->WorldToScreenPoint(item.GetPosition());
    PlaySoundTapOnItem();
    item.PrepareToFly();
    // The landing may come after the spawner is gone, so the callback holds its own references and
    // tests the spawner first.
    _gameUI.FlyItem(item, screenPoint, target, showMark, jump,
                    [spawner = Ref<CollectablesSpawner>(_spawner), flown = Ref<ICollectable>(item)] {
                        if (spawner) {
                            spawner->Despawn(flown);
                        }
                    });
    ReleaseSpawner();
}

void FindSequences::ReleaseSpawner()
{
    // The lesson decides: as long as `CanUnlock` answers false, this locks the spawner instead of
    // releasing it.
    _spawner.SetLocked(!_levelTutorial.CanUnlock());
}

void FindSequences::HideMagnet(int magnetIndex)
{
    // The exchange lets the panel be told once, even when `SettleMagnets` comes between the hiding
    // and the counting. Indexing would create a missing entry, so this belongs before
    // `CountMagnet`.
    if (std::exchange(_magnetLoads[magnetIndex].isShown, false)) {
        _gamePanel.HideMagnet(magnetIndex);
    }
}

void FindSequences::CountMagnet(int magnetIndex)
{
    // The entry leaves the map before its ids are counted, so no haul counts twice. The index must
    // be present, since an empty handle has nothing mapped. Completion is tested before each id,
    // and the ids after it are dropped.
    const auto load = _magnetLoads.extract(magnetIndex);
    for (const int itemId : load.mapped().itemIds) {
        if (!_level.Completed()) {
            _levelBehaviour.AddCounter(itemId);
        }
    }
}

int FindSequences::NoteEmptyField()
{
    if (_spawner.IsCollectables()) {
        return 0;
    }
    // Keeps the player from leaving while the win is undecided; `CheckWin` unlocks the button if
    // the field was refilled.
    _gamePanel.SetLockedHomeButton(true);
    return ++_lastTicket;
}

Task<> FindSequences::CheckWinSoon(int ticket)
{
    if (ticket == 0) {
        co_return;
    }
    co_await Delay(WinCheckDelay);
    // A field that was refilled and emptied again meanwhile may have more to come: the later find decides.
    if (ticket == _lastTicket) {
        _level.CheckWin();
    }
}

}  // namespace tuckaway
