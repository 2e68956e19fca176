#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/Core/CharacterId.h"
#include "game/Core/CurrencyType.h"
#include "game/Core/FeatureType.h"
#include "game/Core/ItemRequest.h"
#include "game/Core/LevelId.h"
#include "game/UI/Popups/ShopPopup/ShopType.h"
#include "game/UI/UIStateMashine/UIState.h"

namespace tuckaway {

class AnalyticsService;
class Camera;
class DailyQuestModel;
class FlyingImage;
class GameConfiguration;
class HintRing;
class ICameraController;
class ICollectable;
class ISoundManager;
class ItemNotificator;
class MissedNotificator;
class Order;
class OrdersModel;
class PlayerInfo;
class QuestsModel;
class StoreReviewService;
class TimeService;
class UiService;
class UIStateMashine;
struct BuildingData;
struct BuildingFeatureData;
struct DailyQuestReward;
struct PlayerXPLevelTown;
struct UnlockPromoteData;
struct Views;
template <class T>
class Pool;

/// The one bridge between the game's logic and its screens. The flow, the levels and the town call it; the screens
/// only raise events, which it turns into the next screen or into a request to load or leave a level.
class GameUI final : public Component {
public:
    GameUI(Pool<FlyingImage>& flyingImagePool, UiService& uiService, PlayerInfo& playerInfo,
           GameConfiguration& gameConfig, ICameraController& cameraController, OrdersModel& ordersModel,
           DailyQuestModel& dailyQuestModel, StoreReviewService& reviewService, ISoundManager& soundManager,
           AnalyticsService& analyticsService, TimeService& timeService, QuestsModel& questsModel);
    ~GameUI() override;

    void Describe(Fields& fields) override;

    /// Once, when the flow first reaches the town.
    void Init();
    void EnterGame();
    /// Ends when the clouds have closed, and every screen behind them is hidden.
    Task<> ShowLoadingPopup();
    Task<> HideLoadingPopup();
    bool IsLoaderActive() const;
    /// Leaves the level for the town.
    void GoToMainScene();

    /// From a screen point to a node of the game panel. `onComplete` may be empty, and comes on arrival even when the
    /// level has gone meanwhile, so it must hold nothing of the level but by `Ref`.
    void FlyItem(ICollectable& collectable, Vec2 startPosition, Ref<Node> endTransform, bool showMark, bool jump,
                 std::function<void()> onComplete);
    void UpdateGamePanelCounters(const ItemRequest& item, int collectedCount);
    void UpdateGamePanelTime(int time, int fullTime);
    void UpdateGamePanelCombo(float count, int nextCount);
    void ShowGamePanelPauseScreen(const std::vector<ItemRequest>& itemRequests, CharacterId characterId);
    void GamePanelCountdownTimerShowNumber(int number);
    void HideItemNotificator();
    void ShowMissed(Vec2 position);
    HintRing& GetHintRing() const;

    void ShowRewardsPanel(std::shared_ptr<Order> order);
    void ShowSpecialOfferRewardsPanel();
    /// `callback`, which may be empty, comes when a failed task is continued by advert.
    void ShowDailyQuestRewardsPanel(bool win, bool transfer, int completedDaysCount,
                                    const std::vector<DailyQuestReward>& dailyQuestRewards, int taskItemId, int dayId,
                                    const std::string& completeCountTxt, std::function<void()> callback);
    void ShowDriveQuestsRewardsPanel(int needCount, int collectCount, CharacterId characterId);

    void ShowMainState();
    void ShowAddEnergyPanel();
    void ShowShopPanel(ShopType shopType);
    void ShowOopsPopup(CurrencyType currencyType);
    /// That some progress was lost, or else that saving keeps failing: at once in the town, or else once the town is
    /// up, since bringing up its screen hides what was shown before.
    void QueueSaveNotice(bool progressLost);
    /// Shows the notice that waits for the town, if there is one.
    void ShowSaveNotice();
    /// Unless `justCheck`, having no connection also opens the popup that says so.
    bool NeedCheckConnect(bool justCheck);

    void ShowHud();
    void ShowBuildingPopup(const BuildingData& data, const std::string& buildingName);
    /// A building that is already bought opens its feature instead.
    void ShowBuildingFeaturePopup(const BuildingFeatureData& data, const std::string& buildingName);
    void ShowPromoteUnlockPopup(const UnlockPromoteData& data);
    void ShowLevelUpPopup();
    Task<> PlayXpAttractor(Ref<Node> targetTransform, int count);
    void ShowTournamentPanel();
    Task<> ShowDriveQuestPopup();
    Task<> ShowDailyQuestPanel();
    bool TryShowPushNotificatorPopup();
    bool CheckShowNewContentFeaturePopup() const { return false; }
    bool DailyQuestPanelIsActive() const;
    /// Whether the town opens the drive quests when it is next entered.
    bool NeedShowDriveQuestsPopup() const { return _needShowDriveQuestsPopup; }
    void SetNeedShowDriveQuestsPopup(bool need) { _needShowDriveQuestsPopup = need; }

    /// The level to load is already chosen in `PlayerInfo` and the models.
    Event<> NeedLoadlevel;
    Event<> NeedUnloadLevel;
    Event<> OnEnterGame;
    Event<> OnExitGame;
    /// With whether the bonus was taken.
    Event<bool> GamePanelPausePanelOnClose;
    /// The level-up rewards have flown to the HUD.
    Event<> LevelUpComplete;
    Event<> OnCloseUnlockPopup;
    Event<CharacterId> OnBuildingPanelOnNeedUpgrade;
    Event<FeatureType> OnBuildingPanelOnNeedUpgradeFeature;

private:
    void OnCreated() override;
    void ListenToLevelScreens();
    void ListenToHud();
    void ListenToOrdersPanel();
    void ListenToTownPopups();
    void ListenToFeatures();

    void InitLevelNotificators();
    void OrdersPanelOnOnLoadlevelClicked(LevelId levelId, int subLevel);
    void DriveQuestPanelOnPlayClick(CharacterId characterId);
    void LoadLevelWithSomeEnergy();
    void OnRoomExitClick();

    void ShowOrderResult();
    void AllowInterstitial();
    void RewardsPanelOnOnClose();
    void DailyQuestRewardsPanelOnOnClose();
    void DriveQuestsRewardsPanelOnOnClose(bool win);
    Task<> LevelUpPanelOnOnShowClick(PlayerXPLevelTown levelConfig);

    FlyingImage& SpawnFlyingImage();
    void FlyItemOnMagnet(const Ref<ICollectable>& collectable, float duration);
    Task<> ReturnFlyingImage(Ref<FlyingImage> image);
    void UnmarkFlyingImages();

    void ShowSettingsPopup();
    void ShowBoosterShop();
    void ShowOrdersPanel(bool fromHouse);
    void ShowDiaryPanel();
    void ShowExplainer();
    void ActionsPanelOnOnShop(CurrencyType currencyType);
    Task<> OrdersPanelOnOnCloseClick();
    Task<> OrdersPanelOnOnTeaserClick();
    /// Closes what is open, and brings back an orders panel that gave way to it.
    void CloseAndCheckWaitState();
    void CheckWaitState();
    bool AcceptClockCheck(int check);
    void SendAnalyticsEvent(const std::string& popupId, const std::string& reason);

    Pool<FlyingImage>& _flyingImagePool;
    UiService& _uiService;
    PlayerInfo& _playerInfo;
    const GameConfiguration& _gameConfig;
    ICameraController& _cameraController;
    OrdersModel& _ordersModel;
    DailyQuestModel& _dailyQuestModel;
    StoreReviewService& _reviewService;
    ISoundManager& _soundManager;
    AnalyticsService& _analyticsService;
    TimeService& _timeService;
    QuestsModel& _questsModel;

    Ref<Camera> _camera;
    Ref<Camera> _onTopCamera;
    Ref<ItemNotificator> _itemNotificator;
    Ref<ItemNotificator> _eventItemNotificator;
    Ref<MissedNotificator> _missedNotificator;
    Ref<Node> _flyingImageTransform;
    Ref<Node> _debugConsole;

    std::unique_ptr<Views> _views;
    std::unique_ptr<UIStateMashine> _uiStateMashine;
    std::vector<Ref<FlyingImage>> _flyingImages;
    UIState _waitUIState = UIState::Empty;
    bool _needShowRateUs = false;
    bool _needShowDriveQuestsPopup = false;
    /// Whether the notice is of lost progress.
    std::optional<bool> _saveNotice;
};

}  // namespace tuckaway
