#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/Progression/TownMapModel/BuildingData.h"

#include <memory>

namespace tuckaway {

class BuildingPanel;
class DailyQuestConfig;
class DailyQuestModel;
class GameConfiguration;
class GameUI;
class HUD;
class ICameraConfig;
class ICameraController;
class ISoundManager;
class PlayerConfigTown;
class PlayerInfo;
class QuestsModel;
class TournamentsModel;
class TownMapBuildingA;
class TownMapFeatureBuilding;
class TownMapModel;
class TownMapTutorial;
class Tutorial;
class UiService;

/// Keeps the town's buildings in step with the model, makes the purchases that the building popup asks for, and plays
/// what follows them. From a purchase to the end of its last effect or popup, the buildings, the HUD and the camera's
/// drag are all locked.
class TownMap final : public Component {
public:
    TownMap(GameConfiguration& gameConfig, PlayerConfigTown& playerConfig, DailyQuestConfig& dailyQuestConfig,
            const ICameraConfig& cameraConfig, PlayerInfo& playerInfo, Tutorial& tutorial,
            DailyQuestModel& dailyQuestModel, QuestsModel& questsModel, TournamentsModel& tournamentsModel,
            UiService& uiService, TownMapModel& townMapModel, ICameraController& cameraController,
            ISoundManager& soundManager);
    ~TownMap() override;

    void Describe(Fields& fields) override;

    Task<> Init();
    /// Whether the town's lesson is over. If it is not, this starts it.
    bool CheckComplete();
    /// Flies to the dearest thing that the player can afford, a feature before a character's building.
    void CheckNeedFocus();
    bool Locked() const { return _locked; }

private:
    void ListenToScreens();
    void ListenToBuildings();
    void ListenToModels();

    Task<> UpdateBuildings(bool initial, bool levelUp);
    Task<> UpdateFeaturesBuildings(bool initial, bool levelUp);
    Task<> UpdateFeatureBuilding(FeatureType featureType, bool levelUp);
    Task<> UpdateBoughtBuilding(bool feature);
    Task<> UpdateAndUnlock(bool levelUp);

    Task<> BuyPart(CharacterId characterId);
    Task<> BuyFeature(FeatureType featureType);
    bool AnswerRefusal(const BuildingUpgradeResult& result);
    Task<> OnUpgradeComplete(bool newLevel, int coins, bool feature);
    Task<> OnLevelUpComplete();
    void ErrorExitFromUnlock(const std::string& message);

    void LockPlayer(bool locked);
    void SetAllLocks(bool locked);
    Task<> FocusOn(const Component& building, bool needUnlockDrag);
    TownMapBuildingA* FindBuilding(CharacterId characterId) const;
    TownMapFeatureBuilding* FindBuilding(FeatureType featureType) const;
    TownMapFeatureBuilding& GetBuilding(FeatureType featureType) const;

    GameConfiguration& _gameConfig;
    PlayerConfigTown& _playerConfig;
    DailyQuestConfig& _dailyQuestConfig;
    const ICameraConfig& _cameraConfig;
    PlayerInfo& _playerInfo;
    Tutorial& _tutorial;
    DailyQuestModel& _dailyQuestModel;
    QuestsModel& _questsModel;
    TournamentsModel& _tournamentsModel;
    UiService& _uiService;
    TownMapModel& _townMapModel;
    ICameraController& _cameraController;
    ISoundManager& _soundManager;

    std::vector<Ref<TownMapBuildingA>> _mapBuildings;
    std::vector<Ref<TownMapFeatureBuilding>> _mapFeaturesBuildings;

    Ref<GameUI> _gameUI;
    Ref<HUD> _hud;
    Ref<BuildingPanel> _buildingPanel;
    std::unique_ptr<TownMapTutorial> _townMapTutorial;
    Ref<TownMapFeatureBuilding> _dailyFeatureBuilding;
    Ref<TownMapFeatureBuilding> _questsFeatureBuilding;
    Ref<TownMapFeatureBuilding> _tournamentsFeatureBuilding;

    CharacterId _currentUpgradeCharacterId = CharacterId::Hero;
    FeatureType _curreneUpgradeFeatureType = FeatureType::None;
    bool _locked = false;
};

}  // namespace tuckaway
