/*
 * Joins the town model to the buildings, the screens and the camera. A purchase goes from the
 * popup's event through `BuyPart` or `BuyFeature` to `OnUpgradeComplete`, which locks the town.
 * Without a new level it updates the buildings and unlocks. With one it updates just the bought
 * building and shows the level-up popup, whose end leads to `OnLevelUpComplete` and the flight to
 * what the level opened. `Init` must come before `CheckComplete` and any purchase, as it fetches
 * the screens and makes the lesson.
 */
#include "game/TownMap/TownMap.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/scene/Authoring.h"
#include "game/Configs/DailyQuestConfig.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/ICameraConfig.h"
#include "game/Configs/Lookup.h"
#include "game/Configs/PlayerConfigTown.h"
#include "game/Core/CurrencyType.h"
#include "game/Core/UnlockPromoteData.h"
#include "game/Infrastructure/CameraController/ICameraController.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Infrastructure/SoundManager/ISoundManager.h"
#include "game/Progression/DailyQuests/DailyQuestModel.h"
#include "game/Progression/Quests/QuestsModel.h"
#include "game/Progression/Tournaments/TournamentsModel.h"
#include "game/Progression/TownMapModel/TownMapModel.h"
#include "game/TownMap/TownMapBuildingA.h"
#include "game/TownMap/TownMapFeatureBuilding.h"
#include "game/TownMap/TownMapTutorial.h"
#include "game/UI/Framework/UiService.h"
#include "game/UI/GameUI.h"
#include "game/UI/Popups/BuildingPopup/BuildingPanel.h"
#include "game/UI/Popups/HUD/HUD.h"
#include "game/UI/Tutorial/TutorialPanel.h"

namespace tuckaway {
namespace {

/// The popup stays for the XP to leave its button.
constexpr float PopupLingerTime = 0.5f;
// The bound from which `CheckNeedFocus` starts: a character's building with this progress or more
// is not chosen.
constexpr float FarthestProgress = 100000;

}  // namespace

TownMap::TownMap(GameConfiguration& gameConfig, PlayerConfigTown& playerConfig, DailyQuestConfig& dailyQuestConfig,
                 const ICameraConfig& cameraConfig, PlayerInfo& playerInfo, Tutorial& tutorial,
                 DailyQuestModel& dailyQuestModel, QuestsModel& questsModel, TournamentsModel& tournamentsModel,
                 UiService& uiService, TownMapModel& townMapModel, ICameraController& cameraController,
                 ISoundManager& soundManager)
    : _gameConfig(gameConfig), _playerConfig(playerConfig), _dailyQuestConfig(dailyQuestConfig),
      _cameraConfig(cameraConfig), _playerInfo(playerInfo), _tutorial(tutorial), _dailyQuestModel(dailyQuestModel),
      _questsModel(questsModel), _tournamentsModel(tournamentsModel), _uiService(uiService),
      _townMapModel(townMapModel), _cameraController(cameraController), _soundManager(soundManager)
{}

// Defined here, where `TownMapTutorial` is a complete type, because the `unique_ptr` needs that to
// delete it.
TownMap::~TownMap() = default;

void TownMap::Describe(Fields& fields)
{
    fields("_mapBuildings", _mapBuildings);
    fields("_mapFeaturesBuildings", _mapFeaturesBuildings);
}

Task<> TownMap::Init()
{
    _gameUI = _uiService.Get<GameUI>();
    _hud = _uiService.Get<HUD>();
    _buildingPanel = _uiService.Get<BuildingPanel>();
    // Has to exist before the first `UpdateBuildings`, which ends with `CheckComplete` and so uses
    // it.
    _townMapTutorial = std::make_unique<TownMapTutorial>(_tutorial, *_hud, *_buildingPanel, _cameraController,
                                                         _uiService.Get<TutorialPanel>(), _mapBuildings);
    _townMapTutorial->NeedLock.Subscribe(this, [this](bool locked) { _hud->SetLock(locked); });
    ListenToScreens();

    // Found before `ListenToModels`, which refreshes the daily and quest icons at once. If one of
    // the three is missing, `GetBuilding` throws and `Init` goes no further.
    _dailyFeatureBuilding = GetBuilding(FeatureType::Daily);
    _questsFeatureBuilding = GetBuilding(FeatureType::Quests);
    _tournamentsFeatureBuilding = GetBuilding(FeatureType::Tournaments);
    ListenToBuildings();
    ListenToModels();

    // The features go first, so that the lesson check at the end of `UpdateBuildings` comes when
    // both kinds are up to date.
    co_await UpdateFeaturesBuildings(true, false);
    co_await UpdateBuildings(true, false);
    Log::Info("TOWN MAP INITED");
}

bool TownMap::CheckComplete()
{
    return _townMapTutorial->CheckComplete(_playerInfo.CurrentPlayerLevel());
}

void TownMap::CheckNeedFocus()
{
    Log::Info("TOWN MAP CHECK FOCUS");
    const Component* focus = nullptr;
    float nearest = FarthestProgress;
    for (const auto& building : _mapBuildings) {
        const auto& data = building->Data();
        const bool forSale = data && data->State != BuildingState::Locked && data->State != BuildingState::Full;
        // Only a progress of 1 or more counts, and the smallest of these wins: out of 0.8, 1.2 and
        // 3 it is 1.2. Between equals, the first in the list stays.
        if (forSale && data->Progress >= 1 && data->Progress < nearest) {
            focus = &*building;
            nearest = data->Progress;
        }
    }

    // This search starts without a bound, so a feature that can be upgraded replaces a character's
    // building found above, whatever their progress. Among features, the smallest progress wins
    // again.
    std::optional<float> nearestFeature;
    for (const auto& building : _mapFeaturesBuildings) {
        const auto& data = building->Data();
        if (data && data->State == BuildingState::CanUpgrade && (!nearestFeature || data->Progress < *nearestFeature)) {
            focus = &*building;
            nearestFeature = data->Progress;
        }
    }

    if (focus) {
        FocusOn(*focus, true);
    }
}

void TownMap::ListenToScreens()
{
    _gameUI->OnBuildingPanelOnNeedUpgrade.Subscribe(this, [this](CharacterId id) { BuyPart(id); });
    _gameUI->OnBuildingPanelOnNeedUpgradeFeature.Subscribe(this, [this](FeatureType type) { BuyFeature(type); });
    _gameUI->LevelUpComplete.Subscribe(this, [this] { OnLevelUpComplete(); });
    // After a new character, `OnLevelUpComplete` stops at the unlock popup with the town still
    // locked. Closing that popup is what updates the buildings and frees them.
    _gameUI->OnCloseUnlockPopup.Subscribe(this, [this] { UpdateAndUnlock(true); });
}

void TownMap::ListenToBuildings()
{
    for (const auto& building : _mapBuildings) {
        building->OnIconClick.Subscribe(this, [this](const BuildingData& data, const std::string& nameId) {
            // Read at the moment of the click, so a tap during a purchase opens no popup.
            if (!_locked) {
                _gameUI->ShowBuildingPopup(data, nameId);
                _townMapTutorial->CheckBoughtPopup();
            }
        });
        building->NeedShowTutorialArrow.Subscribe(this, [this] { _hud->OrderCardsShowTutorialArrow(); });
    }
    for (const auto& building : _mapFeaturesBuildings) {
        building->OnIconClick.Subscribe(this, [this](const BuildingFeatureData& data, const std::string& nameId) {
            if (!_locked) {
                _gameUI->ShowBuildingFeaturePopup(data, nameId);
            }
        });
    }
}

void TownMap::ListenToModels()
{
    // Used twice: as the handler for later changes, and once right away for the state that the
    // model has now.
    const auto updateDailyIcon = [this] { _dailyFeatureBuilding->UpdateFeatureIcon(0); };
    _dailyQuestModel.InfoChanged.Subscribe(this, updateDailyIcon);
    updateDailyIcon();

    const auto updateQuestsIcon = [this] { _questsFeatureBuilding->UpdateFeatureIcon(0); };
    _questsModel.ImportantChanged.Subscribe(this, updateQuestsIcon);
    updateQuestsIcon();

    // Unimportant changes are dropped. An important one runs the building's `Init` again with new
    // data from the model, not just its icon.
    _tournamentsModel.InfoChanged.Subscribe(this, [this](bool important) {
        if (important) {
            UpdateFeatureBuilding(_tournamentsFeatureBuilding->FeatureType(), false);
        }
    });
}

// Reads the model once, starts the updates of all buildings that have a record and waits for them
// together. A building without a record stays as it is.
Task<> TownMap::UpdateBuildings(bool initial, bool levelUp)
{
    const std::vector<BuildingData> datas = _townMapModel.GetBuildingDatas();
    std::vector<Task<>> updates;
    for (const auto& building : _mapBuildings) {
        if (const BuildingData* data = FindFirst(datas, &BuildingData::CharacterId, building->GetCharacterId())) {
            // Comes before `Init`, which passes the unlock level on to the icon.
            if (initial) {
                building->SetUnlockLevel(_townMapModel.GetCharacterUnlockLevel(data->CharacterId));
            }
            updates.push_back(building->Init(*data, initial, levelUp));
        }
    }
    co_await WhenAll(*this, std::move(updates));
    // The lesson is looked at only now, when the clouds and stage changes of this update are over.
    CheckComplete();
}

Task<> TownMap::UpdateFeaturesBuildings(bool initial, bool levelUp)
{
    const std::vector<BuildingFeatureData> datas = _townMapModel.GetFeatureDatas();
    std::vector<Task<>> updates;
    for (const auto& building : _mapFeaturesBuildings) {
        if (const auto* data = FindFirst(datas, &BuildingFeatureData::FeatureType, building->FeatureType())) {
            if (initial) {
                building->SetUnlockLevel(data->UnlockLevel);
            }
            updates.push_back(building->Init(*data, initial, levelUp));
        }
    }
    return WhenAll(*this, std::move(updates));
}

// Without a record for the feature, the result is an empty task. With a record but no building,
// `GetBuilding` throws.
Task<> TownMap::UpdateFeatureBuilding(FeatureType featureType, bool levelUp)
{
    const std::vector<BuildingFeatureData> datas = _townMapModel.GetFeatureDatas();
    const auto* data = FindFirst(datas, &BuildingFeatureData::FeatureType, featureType);
    return data ? GetBuilding(featureType).Init(*data, false, levelUp) : Task<>();
}

// Relies on the id that `BuyPart` or `BuyFeature` stored just before. `feature` says which of the
// two to read, as the other may be left from an earlier purchase.
Task<> TownMap::UpdateBoughtBuilding(bool feature)
{
    if (feature) {
        return UpdateFeatureBuilding(_curreneUpgradeFeatureType, true);
    }
    // This list is gone when the function returns, perhaps before the task ends.
    // `TownMapBuildingA::Init` takes its record by value and so works on its own copy.
    const std::vector<BuildingData> datas = _townMapModel.GetBuildingDatas();
    const BuildingData* data = FindFirst(datas, &BuildingData::CharacterId, _currentUpgradeCharacterId);
    TownMapBuildingA* building = FindBuilding(_currentUpgradeCharacterId);
    return data && building ? building->Init(*data, false, true) : Task<>();
}

// The locks open last, so the buildings ignore taps until both rounds of updates have ended.
Task<> TownMap::UpdateAndUnlock(bool levelUp)
{
    co_await UpdateBuildings(false, levelUp);
    co_await UpdateFeaturesBuildings(false, levelUp);
    SetAllLocks(false);
}

Task<> TownMap::BuyPart(CharacterId characterId)
{
    if (_locked) {
        co_return;
    }
    // Set before the model is asked, so that a second request meanwhile is turned away. A refusal
    // has to clear it here, because `OnUpgradeComplete`, which starts the chain that ends in
    // unlocking, is not reached.
    _locked = true;
    const BuildingUpgradeResult result = _townMapModel.UpgradeBuilding(characterId);
    if (AnswerRefusal(result)) {
        _locked = false;
        co_return;
    }
    _currentUpgradeCharacterId = characterId;
    co_await OnUpgradeComplete(result.NewLevel, result.Coins, false);
}

Task<> TownMap::BuyFeature(FeatureType featureType)
{
    if (_locked) {
        co_return;
    }
    const BuildingUpgradeResult result = _townMapModel.UpgradeFeatureBuilding(featureType);
    if (AnswerRefusal(result)) {
        co_return;
    }
    _curreneUpgradeFeatureType = featureType;
    co_await OnUpgradeComplete(result.NewLevel, result.Coins, true);
    // Waits for `OnUpgradeComplete`, so the lobby is set up again only after the popup has
    // lingered and the building has been updated.
    _hud->InitLobby(false);
}

// Returns true when the purchase did not go through. An error leads back to the main state and a
// lack of coins to a popup; another state short of `Complete` is refused without a screen.
bool TownMap::AnswerRefusal(const BuildingUpgradeResult& result)
{
    if (result.UpgradeResultState == BuildingUpgradeResultState::Error) {
        _gameUI->ShowMainState();
    } else if (result.UpgradeResultState == BuildingUpgradeResultState::NoMoney) {
        _gameUI->ShowOopsPopup(CurrencyType::Coins);
    }
    return result.UpgradeResultState != BuildingUpgradeResultState::Complete;
}

Task<> TownMap::OnUpgradeComplete(bool newLevel, int coins, bool feature)
{
    // Whatever the lesson held stays held only until the end of this purchase: without a new level, nothing would
    // free the town's buttons and drag after the lesson's purchase.
    _townMapTutorial->CheckOnBuy();
    SetAllLocks(true);
    _townMapTutorial->HideDarkness();
    _gameUI->PlayXpAttractor(_buildingPanel->GetBuyButtonTransform(), coins);
    co_await Delay(PopupLingerTime);

    _gameUI->ShowMainState();
    _soundManager.PlayMetaGameSound(MetaGameSoundId::UpgradeBuilding);
    // With a new level the locks outlast this function: `OnLevelUpComplete` carries on from the
    // popup's end. Without one, nothing follows, so they open here.
    if (newLevel) {
        // The others wait, so that no cloud lifts before the camera has come to see it.
        co_await UpdateBoughtBuilding(feature);
        _gameUI->ShowLevelUpPopup();
    } else {
        co_await UpdateFeaturesBuildings(false, false);
        co_await UpdateBuildings(false, false);
        SetAllLocks(false);
    }
}

Task<> TownMap::OnLevelUpComplete()
{
    LockPlayer(true);
    const int level = _playerInfo.CurrentPlayerLevel();
    const PlayerXPLevelTown* row = _playerConfig.GetPlayerXpLevel(level);
    if (!row) {
        co_return;
    }

    const Component* target = nullptr;
    // A building that is found replaces an earlier target, so quests win over daily quests, and
    // those over the character. One that is not found leaves the earlier target in place.
    const auto aimAt = [&](const Component* building, const std::string& what) {
        if (building) {
            target = building;
        } else {
            ErrorExitFromUnlock(what);
        }
    };
    const auto newcomer = static_cast<CharacterId>(row->CharacterId);
    // An id of 0 or a character who is built already sets no target.
    if (row->CharacterId != 0 && !_townMapModel.HasBuildedCharacter(newcomer)) {
        aimAt(FindBuilding(newcomer), fmt::format("character {}", row->CharacterId));
    }
    // Taken before the features can change `target`, so it speaks of the character alone. If one
    // level opens a character and the quests, the camera flies to the quests' building, yet the
    // popup shows the character.
    const bool characterUnlock = target != nullptr;
    if (level == _dailyQuestConfig.StartLevel()) {
        aimAt(FindBuilding(FeatureType::Daily), "daily");
    }
    if (level == _gameConfig.QuestsStartlevel()) {
        aimAt(FindBuilding(FeatureType::Quests), "quest");
    }

    // Waited for, so that the updates and their clouds come after the flight. The `false` keeps
    // the drag locked, as `UpdateAndUnlock` frees it later.
    if (target) {
        co_await FocusOn(*target, false);
    }
    if (characterUnlock) {
        _gameUI->ShowPromoteUnlockPopup({.CharacterId = newcomer});
    } else {
        // True only if there was something to fly to. Characters' buildings that are still locked
        // then skip their update in `TownMapBuildingA::Init`.
        co_await UpdateAndUnlock(target != nullptr);
    }
}

void TownMap::ErrorExitFromUnlock(const std::string& message)
{
    Log::Error("ERROR EXIT {}", message);
    LockPlayer(false);
}

// Leaves `_locked` alone, so by itself it stops neither clicks on buildings nor purchases;
// `SetAllLocks` covers those too.
void TownMap::LockPlayer(bool locked)
{
    _hud->SetLock(locked);
    _cameraController.SetLockDrag(locked);
}

void TownMap::SetAllLocks(bool locked)
{
    _locked = locked;
    LockPlayer(locked);
}

Task<> TownMap::FocusOn(const Component& building, bool needUnlockDrag)
{
    return _cameraController.FocusOn(building.GetNode().Position(), _cameraConfig.TownCameraZoom(), 0, true,
                                     needUnlockDrag);
}

// Gives null when no building has this id, so callers must check. The first star opens the
// iterator and the second the `Ref`, which leaves a plain pointer.
TownMapBuildingA* TownMap::FindBuilding(CharacterId characterId) const
{
    const auto found = std::ranges::find(_mapBuildings, characterId, [](auto& b) { return b->GetCharacterId(); });
    return found != _mapBuildings.end() ? &**found : nullptr;
}

TownMapFeatureBuilding* TownMap::FindBuilding(FeatureType featureType) const
{
    const auto found = std::ranges::find(_mapFeaturesBuildings, featureType, [](auto& b) { return b->FeatureType(); });
    return found != _mapFeaturesBuildings.end() ? &**found : nullptr;
}

// For callers that cannot go on without the building: it throws where `FindBuilding` gives null.
TownMapFeatureBuilding& TownMap::GetBuilding(FeatureType featureType) const
{
    TownMapFeatureBuilding* building = FindBuilding(featureType);
    if (!building) {
        throw std::runtime_error(fmt::format("the town has no building for the feature {}", featureType));
    }
    return *building;
}

TUCKAWAY_COMPONENT(TownMap);

}  // namespace tuckaway
