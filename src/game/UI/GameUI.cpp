/*
 * Turns the events raised by the screens into state changes of one UI state machine, and passes
 * requests to load or leave a level outward as events of its own. OnCreated builds the views and
 * the state machine and then makes the subscriptions, so the methods that reach either need it to
 * have run. Result panels are filled before the state that shows them is set. Some facts outlive
 * one screen and wait in fields for a later close or arrival: the orders panel to bring back, the
 * review request, the drive quests popup and the save notice.
 */
#include "game/UI/GameUI.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/render/Camera.h"
#include "engine/scene/Authoring.h"
#include "engine/scene/Pool.h"
#include "game/Collectables/ICollectable.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/InterstitialPolicy.h"
#include "game/Configs/PlayerConfigTown.h"
#include "game/Infrastructure/Analytics/AnalyticsService.h"
#include "game/Infrastructure/CameraController/ICameraController.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Infrastructure/Review/StoreReviewService.h"
#include "game/Infrastructure/SoundManager/ISoundManager.h"
#include "game/Infrastructure/TimeService/TimeService.h"
#include "game/Progression/ClockCheck.h"
#include "game/Progression/DailyQuests/DailyQuestModel.h"
#include "game/Progression/Orders/OrdersModel.h"
#include "game/Progression/Quests/QuestsModel.h"
#include "game/Progression/TownMapModel/TownMapModel.h"
#include "game/UI/Effects/FlyingImage.h"
#include "game/UI/Effects/ItemNotificator.h"
#include "game/UI/Effects/MissedNotificator.h"
#include "game/UI/Popups/HUD/XpCalculator.h"
#include "game/UI/Popups/Loading/LoadingPopup.h"
#include "game/UI/UIStateMashine/UIStateMashine.h"
#include "game/UI/Views.h"

namespace tuckaway {
namespace {

/// The review is asked for after the order that follows this many.
constexpr int OrdersBeforeReview = 5;
// One count for whatever energy a level gives, because that amount may be -1, which is no number
// of particles. Gems pass their own amount instead.
constexpr int EnergyParticles = 10;

}  // namespace

GameUI::GameUI(Pool<FlyingImage>& flyingImagePool, UiService& uiService, PlayerInfo& playerInfo,
               GameConfiguration& gameConfig, ICameraController& cameraController, OrdersModel& ordersModel,
               DailyQuestModel& dailyQuestModel, StoreReviewService& reviewService, ISoundManager& soundManager,
               AnalyticsService& analyticsService, TimeService& timeService, QuestsModel& questsModel)
    : _flyingImagePool(flyingImagePool), _uiService(uiService), _playerInfo(playerInfo), _gameConfig(gameConfig),
      _cameraController(cameraController), _ordersModel(ordersModel), _dailyQuestModel(dailyQuestModel),
      _reviewService(reviewService), _soundManager(soundManager), _analyticsService(analyticsService),
      _timeService(timeService), _questsModel(questsModel)
{}

// Defined here because the header just declares Views and UIStateMashine, and the unique_ptr
// members need the complete types to delete them.
GameUI::~GameUI() = default;

void GameUI::Describe(Fields& fields)
{
    fields("_camera", _camera);
    fields("_onTopCamera", _onTopCamera);
    fields("_itemNotificator", _itemNotificator);
    fields("_eventItemNotificator", _eventItemNotificator);
    fields("_missedNotificator", _missedNotificator);
    fields("_flyingImageTransform", _flyingImageTransform);
    // May be left unset, which is why OnCreated tests it before use.
    fields.Optional("_debugConsole", _debugConsole);
}

void GameUI::OnCreated()
{
    // The order matters: the state machine is built from the views, and the listeners at the end
    // subscribe to those same views.
    _views = std::make_unique<Views>(_uiService);
    _views->Get<DriveQuestsPanel>().SetScale(GetNode().LocalScale().x);
    _uiService.Get<LoadingPopup>().DisableLoadingCamera();
    _cameraController.SetCurrentCamera(_camera, _onTopCamera);
    _uiStateMashine = std::make_unique<UIStateMashine>(*_views, *this);
    if (_debugConsole) {
        _debugConsole->SetActive(_gameConfig.CheatModeEnabled());
    }
    _views->Get<Attractors>().Init(_views->Get<HUD>());

    ListenToLevelScreens();
    ListenToHud();
    ListenToOrdersPanel();
    ListenToTownPopups();
    ListenToFeatures();
}

void GameUI::ListenToLevelScreens()
{
    GamePanel& gamePanel = _views->Get<GamePanel>();
    gamePanel.OnHomeButtonPressed.Subscribe(this, &GameUI::GoToMainScene);
    gamePanel.OnSettingsButtonPressed.Subscribe(this, &GameUI::ShowSettingsPopup);
    gamePanel.OnShopButtonPressed.Subscribe(this, &GameUI::ShowBoosterShop);
    // Forward hands the panel's event on to one of this class's own, so a listener outside needs
    // to know GameUI but not the panel.
    gamePanel.PausePanelOnClose.Forward(this, GamePanelPausePanelOnClose);
    gamePanel.OnMagnetOnNeedFlyItem.Subscribe(this, &GameUI::FlyItemOnMagnet);

    _views->Get<RewardsPanel>().OnClose.Subscribe(this, &GameUI::RewardsPanelOnOnClose);
    _views->Get<DailyQuestRewardsPanel>().OnClose.Subscribe(this, &GameUI::DailyQuestRewardsPanelOnOnClose);
    _views->Get<DriveQuestsRewardsPanel>().OnClose.Subscribe(this, &GameUI::DriveQuestsRewardsPanelOnOnClose);
}

void GameUI::ListenToHud()
{
    HUD& hud = _views->Get<HUD>();
    hud.OnOrdersClick.Subscribe(this, &GameUI::ShowOrdersPanel);
    hud.OnSettingsClick.Subscribe(this, &GameUI::ShowSettingsPopup);
    hud.OnRoomExitClick.Subscribe(this, &GameUI::OnRoomExitClick);
    hud.OnShopClick.Subscribe(this, &GameUI::ShowShopPanel);
    hud.OnDiaryClick.Subscribe(this, &GameUI::ShowDiaryPanel);
    hud.OnDailyClick.Subscribe(this, &GameUI::ShowDailyQuestPanel);
    hud.OnTournamentClick.Subscribe(this, &GameUI::ShowTournamentPanel);
    hud.OnQuestClick.Subscribe(this, &GameUI::ShowDriveQuestPopup);
    hud.OnAddEnergyClick.Subscribe(this, &GameUI::ShowAddEnergyPanel);
    hud.NeedShowExplainer.Subscribe(this, &GameUI::ShowExplainer);
}

void GameUI::ListenToOrdersPanel()
{
    OrdersPanel& orders = _views->Get<OrdersPanel>();
    orders.OnPlayOrderClick.Subscribe(this, &GameUI::OrdersPanelOnOnLoadlevelClicked);
    orders.OnCloseClick.Subscribe(this, &GameUI::OrdersPanelOnOnCloseClick);
    orders.OnTeaserClick.Subscribe(this, &GameUI::OrdersPanelOnOnTeaserClick);
    orders.OnHomeClick.Subscribe(this, &GameUI::GoToMainScene);
    orders.NoEnoughtCurrency.Subscribe(this, &GameUI::ShowOopsPopup);
    // This shows nothing yet. It notes that the orders panel gave way to another screen, and
    // CheckWaitState brings it back when that screen closes.
    orders.SetWait.Subscribe(this, [this] { _waitUIState = UIState::OrdersPanel; });
    orders.OnTournamentClick.Subscribe(this, &GameUI::ShowTournamentPanel);
}

void GameUI::ListenToTownPopups()
{
    _views->Get<ActionsPanel>().OnShop.Subscribe(this, &GameUI::ActionsPanelOnOnShop);
    _views->Get<ActionsPanel>().OnClose.Subscribe(this, &GameUI::CloseAndCheckWaitState);
    // The shop also gives back an orders panel that was waiting: reached from the energy popup over a finished level,
    // its close would otherwise leave the player on that level's empty field.
    _views->Get<ShopPanel>().OnClose.Subscribe(this, &GameUI::CloseAndCheckWaitState);
    _views->Get<LevelUpPanel>().OnShowClick.Subscribe(this, &GameUI::LevelUpPanelOnOnShowClick);
    _views->Get<UnlockNewContentPanel>().OnCloseClick.Subscribe(this, &GameUI::ShowMainState);
    _views->Get<UnlockNewContentPanel>().OnCloseClick.Forward(this, OnCloseUnlockPopup);
    _timeService.NoConnection.Subscribe(this, [this] { _uiStateMashine->SetState(UIState::ConnectionLost, true); });

    BuildingPanel& building = _views->Get<BuildingPanel>();
    building.OnClose.Subscribe(this, &GameUI::ShowMainState);
    building.NeedUpgrade.Forward(this, OnBuildingPanelOnNeedUpgrade);
    building.NeedUpgradeFeature.Forward(this, OnBuildingPanelOnNeedUpgradeFeature);
    building.NeedShowOrders.Subscribe(this, [this] { _uiStateMashine->SetOrdersPanelState(true); });
}

void GameUI::ListenToFeatures()
{
    _views->Get<DiaryPanel>().OnCloseClick.Subscribe(this, &GameUI::ShowMainState);

    _views->Get<DailyQuestPanel>().OnCloseClick.Subscribe(this, &GameUI::ShowMainState);
    _dailyQuestModel.TaskStarted.Forward(this, NeedLoadlevel);
    _dailyQuestModel.NoEnoughtCurrency.Subscribe(this, &GameUI::ShowOopsPopup);

    _views->Get<TournamentsPanel>().OnCloseAfterStart.Subscribe(this,
                                                                [this] { _uiStateMashine->SetOrdersPanelState(true); });
    _views->Get<TournamentsPanel>().OnCloseClick.Subscribe(this, &GameUI::CloseAndCheckWaitState);

    DriveQuestsPanel& drives = _views->Get<DriveQuestsPanel>();
    drives.OnCloseClick.Subscribe(this, &GameUI::ShowMainState);
    drives.OnPlayClick.Subscribe(this, &GameUI::DriveQuestPanelOnPlayClick);
    drives.OnShowWithTutorialArrowClick.Subscribe(this, [this] { _views->Get<HUD>().InitLobby(false); });
    drives.OnTeaserClick.Subscribe(this, &GameUI::OrdersPanelOnOnTeaserClick);
    drives.NoEnoughtCurrency.Subscribe(this, &GameUI::ShowOopsPopup);
    _questsModel.NoEnoughtCurrency.Subscribe(this, &GameUI::ShowOopsPopup);
}

void GameUI::Init()
{
    InitLevelNotificators();
    // The orders panel is set up before OnExitGame goes out, so a listener finds it ready.
    _views->Get<OrdersPanel>().Init();
    OnExitGame.Raise();
}

void GameUI::EnterGame()
{
    InitLevelNotificators();
    _uiStateMashine->SetMainState(UIState::GamePanel);
    OnEnterGame.Raise();
}

Task<> GameUI::ShowLoadingPopup()
{
    co_await _uiService.Get<LoadingPopup>().ShowAsync();
    // Must follow the await: until the clouds have closed, the player would see the screens
    // vanish.
    _uiStateMashine->HideAll(nullptr);
}

Task<> GameUI::HideLoadingPopup()
{
    return _uiService.Get<LoadingPopup>().HideAsync();
}

bool GameUI::IsLoaderActive() const
{
    return _uiService.Get<LoadingPopup>().IsLoaderActive();
}

void GameUI::GoToMainScene()
{
    // Forgets an orders panel that gave way during the level; otherwise the next close in the town
    // would bring it back there.
    _waitUIState = UIState::Empty;
    HideItemNotificator();
    _views->Get<HintRing>().Clear();
    _uiStateMashine->HideAll(nullptr);
    // Raised last, when the level's screens and notificators are already hidden. The unloading
    // itself is left to whoever listens.
    NeedUnloadLevel.Raise();
}

void GameUI::InitLevelNotificators()
{
    _itemNotificator->Init(_gameConfig.ItemNotificatorDuration());
    _eventItemNotificator->Init(_gameConfig.ItemNotificatorDuration());
    _missedNotificator->Init(_gameConfig.MissedNotificatorDuration());
}

void GameUI::OrdersPanelOnOnLoadlevelClicked(LevelId levelId, int subLevel)
{
    // The ids serve the log alone: NeedLoadlevel carries no arguments, and its listener reads the
    // chosen level from the models.
    Log::Info("NEED LOAD LEVEL {} {}", levelId, subLevel);
    LoadLevelWithSomeEnergy();
}

void GameUI::DriveQuestPanelOnPlayClick(CharacterId characterId)
{
    // A quest that does not start loads no level and gives no energy.
    if (_questsModel.StartLocationQuest(characterId)) {
        LoadLevelWithSomeEnergy();
    }
}

void GameUI::LoadLevelWithSomeEnergy()
{
    // A player with 0 energy is given 1 before the load is requested, so the level begins with at
    // least 1. A player with 3 gets nothing extra.
    if (_playerInfo.Energy() < 1) {
        _playerInfo.AddEnergy(1, "level_start", "zero_energy", true);
    }
    NeedLoadlevel.Raise();
}

void GameUI::OnRoomExitClick()
{
    // While the loader is up a change of scene is already under way, so the press is dropped
    // rather than asking for another unload.
    if (!IsLoaderActive()) {
        GoToMainScene();
    }
}

// The image comes from the pool, is listed in _flyingImages while it is out, and goes back through
// ReturnFlyingImage. The lambda holds it by Ref and owns the caller's callback, so neither depends
// on this call's locals once the flight has begun.
void GameUI::FlyItem(ICollectable& collectable, Vec2 startPosition, Ref<Node> endTransform, bool showMark, bool jump,
                     std::function<void()> onComplete)
{
    const Ref<FlyingImage> image = SpawnFlyingImage();
    image->Fly(_cameraController.CurrentCamera(), collectable, startPosition, std::move(endTransform),
               _gameConfig.FlyingItemFlyDuration(), showMark, jump, [this, image, onComplete = std::move(onComplete)] {
                   // Not awaited, so onComplete runs on arrival and not a second later, when the
                   // image goes back to the pool.
                   ReturnFlyingImage(image);
                   if (onComplete) {
                       onComplete();
                   }
               });
}

// Differs from FlyItem in taking its duration from the caller instead of the configuration, and in
// having no completion callback: on arrival the image is just returned.
void GameUI::FlyItemOnMagnet(const Ref<ICollectable>& collectable, float duration)
{
    const Ref<FlyingImage> image = SpawnFlyingImage();
    image->FlyMagnet(_cameraController.CurrentCamera(), collectable, duration,
                     [this, image] { ReturnFlyingImage(image); });
}

FlyingImage& GameUI::SpawnFlyingImage()
{
    FlyingImage& image = _flyingImagePool.Spawn(_flyingImageTransform.Get());
    // The inverse of the camera's relative scale: at 2 the image gets 0.5, at 0.5 it gets 2. A
    // relative scale of zero would have no usable inverse.
    image.GetNode().SetLocalScale(1 / _cameraController.GetRelativeScale());
    // Listed so that UnmarkFlyingImages can reach it. Each image added here must be taken out
    // again by ReturnFlyingImage.
    _flyingImages.emplace_back(image);
    return image;
}

// Takes the Ref by value because the coroutine outlives the call: a reference into the caller's
// lambda could dangle after the delay.
Task<> GameUI::ReturnFlyingImage(Ref<FlyingImage> image)
{
    co_await Delay(1);  // Its effect plays on after the arrival.
    // Leaves the list before it returns to the pool; otherwise UnmarkFlyingImages could touch an
    // image that is idle or already spawned for another item.
    std::erase(_flyingImages, image);
    _flyingImagePool.Despawn(*image);
}

// Used when the shop or the settings open. It removes nothing from the list: each image still
// leaves through ReturnFlyingImage, and one that has arrived is still included during its last
// second.
void GameUI::UnmarkFlyingImages()
{
    for (const auto& image : _flyingImages) {
        image->Unmark();
    }
}

void GameUI::UpdateGamePanelCounters(const ItemRequest& item, int collectedCount)
{
    _views->Get<GamePanel>().UpdateTaskPanelCounters(&item, collectedCount);
}

void GameUI::UpdateGamePanelTime(int time, int fullTime)
{
    _views->Get<GamePanel>().UpdateGamePanelTime(time, fullTime);
}

void GameUI::UpdateGamePanelCombo(float count, int nextCount)
{
    _views->Get<GamePanel>().ComboUpdate(count, nextCount);
}

void GameUI::ShowGamePanelPauseScreen(const std::vector<ItemRequest>& itemRequests, CharacterId characterId)
{
    _views->Get<GamePanel>().ShowGamePanelPauseScreen(itemRequests, characterId);
    HideItemNotificator();
}

void GameUI::GamePanelCountdownTimerShowNumber(int number)
{
    _views->Get<GamePanel>().CountdownTimerShowNumber(number);
    _soundManager.PlayUISound(UISoundId::Counter, false);
}

// Covers the two item notificators and leaves the missed one as it is.
void GameUI::HideItemNotificator()
{
    _itemNotificator->Hide();
    _eventItemNotificator->Hide();
}

void GameUI::ShowMissed(Vec2 position)
{
    _missedNotificator->Show(position);
}

HintRing& GameUI::GetHintRing() const
{
    return _views->Get<HintRing>();
}

void GameUI::ShowRewardsPanel(std::shared_ptr<Order> order)
{
    // The order being shown is not counted yet.
    if (_ordersModel.CompletedCount() == OrdersBeforeReview) {
        // With 5 orders counted, the one on show is the sixth. Testing for equality means that a
        // count of 6 does not ask again. The request itself waits until the panel closes, in
        // RewardsPanelOnOnClose.
        _needShowRateUs = true;
    }
    // Passing true asks about the connection without opening the popup about it, which would
    // compete with the result.
    _views->Get<RewardsPanel>().Init(std::move(order), NeedCheckConnect(true));
    ShowOrderResult();
}

// Leaves the review flag alone, whatever the number of completed orders; from there on it is shown
// and closed like an ordinary order.
void GameUI::ShowSpecialOfferRewardsPanel()
{
    _views->Get<RewardsPanel>().InitSpecialOrder(NeedCheckConnect(true));
    ShowOrderResult();
}

// The shared end of both kinds of order result. The caller must have filled the rewards panel
// first, since this just brings it up.
void GameUI::ShowOrderResult()
{
    _uiStateMashine->SetState(UIState::RewardsPanel, true);
    _soundManager.PlayMetaGameSound(MetaGameSoundId::OrderComplete, false);
    SendAnalyticsEvent("rewards", "level_complete");
}

void GameUI::ShowDailyQuestRewardsPanel(bool win, bool transfer, int completedDaysCount,
                                        const std::vector<DailyQuestReward>& dailyQuestRewards, int taskItemId,
                                        int dayId, const std::string& completeCountTxt, std::function<void()> callback)
{
    _views->Get<DailyQuestRewardsPanel>().Init(win, transfer, completedDaysCount, dailyQuestRewards, taskItemId, dayId,
                                               completeCountTxt, std::move(callback));
    _uiStateMashine->SetState(UIState::DailyQuestRewardsPanel, true);
    _soundManager.PlayMetaGameSound(MetaGameSoundId::OrderComplete, false);
    SendAnalyticsEvent("daily_rewars", win ? "level_win" : "level_fail");
}

void GameUI::ShowDriveQuestsRewardsPanel(int needCount, int collectCount, CharacterId characterId)
{
    _views->Get<DriveQuestsRewardsPanel>().Init(needCount, collectCount, characterId);
    _uiStateMashine->SetState(UIState::DriveQuestRewardsPanel, true);
}

// Grants permission and shows no advert. When the policy refuses, the flag keeps the value it had;
// it is not cleared here.
void GameUI::AllowInterstitial()
{
    if (InterstitialPolicy(_gameConfig).Allows(InterstitialTiming::AfterOrder, _ordersModel.CompletedCount())) {
        _playerInfo.SetCanTryInterstitalAds(true);
    }
}

void GameUI::RewardsPanelOnOnClose()
{
    // Reads and clears the flag in one step, so one request follows one setting of it. The close
    // that asks for a review grants no interstitial.
    if (std::exchange(_needShowRateUs, false)) {
        _reviewService.ShowReviewRequest();
    } else {
        AllowInterstitial();
    }

    if (_gameConfig.ShowOrdersDialogAfterOrder()) {
        // The finished level is not unloaded on this path: the orders panel opens over it, and its
        // home button leaves through GoToMainScene later.
        _uiStateMashine->SetOrdersPanelState(false);
        SendAnalyticsEvent("orders", "after_order");
    } else {
        GoToMainScene();
    }
}

void GameUI::DailyQuestRewardsPanelOnOnClose()
{
    // The panel also opens in the town, when ShowDailyQuestPanel hands over transferred gems. Then
    // there is no level to leave and no advert to allow, so the HUD is just brought up again.
    // After a level the main state is the GamePanel that EnterGame set, and the code below runs.
    if (_uiStateMashine->GetMainState() == UIState::HUD) {
        _uiStateMashine->SetMainState(UIState::HUD);
        return;
    }
    AllowInterstitial();
    GoToMainScene();
}

void GameUI::DriveQuestsRewardsPanelOnOnClose(bool win)
{
    AllowInterstitial();
    // Set before leaving, so that whoever handles the unload already sees it. A loss writes false
    // and so drops an earlier request.
    _needShowDriveQuestsPopup = win;
    GoToMainScene();
}

// Flies the level's rewards to the HUD, then refreshes and unlocks it. With 20 crystals and energy
// -1, gems play with 20 and energy with EnergyParticles, and both share one wait of a second. With
// no crystals and no energy there is no wait. LevelUpComplete is raised in both cases, so the flow
// that waits for it goes on.
Task<> GameUI::LevelUpPanelOnOnShowClick(PlayerXPLevelTown levelConfig)
{
    const bool hasGems = levelConfig.Crystals > 0;
    // An energy of -1 is a reward too, so a plain test for a positive value would miss it. Zero
    // means none.
    const bool hasEnergy = levelConfig.Energy == -1 || levelConfig.Energy > 0;
    if (hasGems) {
        // While locked, the HUD keeps ShowBuildingFeaturePopup and ShowDriveQuestPopup from
        // opening anything over the flight.
        _views->Get<HUD>().SetLock(true);
        _views->Get<Attractors>().Play(AttractorType::Gems, _views->Get<LevelUpPanel>().GetGemsIconTransform(),
                                       levelConfig.Crystals);
        _playerInfo.SendGemsChanged();
    }
    if (hasEnergy) {
        _views->Get<HUD>().SetLock(true);
        _views->Get<Attractors>().Play(AttractorType::Energy, _views->Get<LevelUpPanel>().GetEnergyIconTransform(),
                                       EnergyParticles);
    }
    if (hasGems || hasEnergy) {
        // The attractors were started without being awaited, so they fly together and this single
        // delay covers them both.
        co_await Delay(1);
    }
    // The lobby is refreshed before the lock is lifted and before LevelUpComplete, so listeners
    // meet an up-to-date, unlocked HUD.
    _views->Get<HUD>().InitLobby(false);
    _views->Get<HUD>().SetLock(false);
    LevelUpComplete.Raise();
}

void GameUI::ShowMainState()
{
    _uiStateMashine->ShowMainState();
}

void GameUI::ShowAddEnergyPanel()
{
    _uiStateMashine->SetState(UIState::EnergyPanel, false);
}

void GameUI::ShowShopPanel(ShopType shopType)
{
    _uiStateMashine->SetShopState(shopType);
    UnmarkFlyingImages();
    SendAnalyticsEvent("shop", ToString(shopType));
}

// Opens through ShowShopPanel, so one press sends two analytics events: the first with the shop
// type as its reason, the second with buy_booster.
void GameUI::ShowBoosterShop()
{
    ShowShopPanel(ShopType::All);
    SendAnalyticsEvent("shop", "buy_booster");
}

void GameUI::QueueSaveNotice(bool progressLost)
{
    // There is room for one notice: a newer one replaces one still waiting. Outside the town it
    // stays here until ShowSaveNotice is called.
    _saveNotice = progressLost;
    if (_uiStateMashine->GetMainState() == UIState::HUD) {
        ShowSaveNotice();
    }
}

void GameUI::ShowSaveNotice()
{
    // The first test asks whether a notice exists, not what it says: an optional holding false is
    // the notice about failing saves. The notice is taken out after the popup has been given way,
    // so a refusal keeps it for the next call.
    if (_saveNotice && _uiStateMashine->MakeWayForPopup(UIState::SaveNotice, true)) {
        _views->Get<ActionsPanel>().ShowSaveNotice(*std::exchange(_saveNotice, std::nullopt));
    }
}

void GameUI::ShowOopsPopup(CurrencyType currencyType)
{
    _uiStateMashine->SetOopsPopup(currencyType);
    SendAnalyticsEvent("oops", ToString(currencyType));
}

void GameUI::ActionsPanelOnOnShop(CurrencyType currencyType)
{
    if (currencyType == CurrencyType::Gems) {
        ShowShopPanel(ShopType::Gems);
    } else if (currencyType == CurrencyType::Coins) {
        // Coins lead to the orders panel and not to a shop. A currency other than these two opens
        // nothing.
        ShowOrdersPanel(true);
    }
}

void GameUI::ShowSettingsPopup()
{
    _uiStateMashine->SetState(UIState::SettingsPanel, false);
    UnmarkFlyingImages();
}

bool GameUI::NeedCheckConnect(bool justCheck)
{
    return _timeService.CheckConnect(justCheck);
}

void GameUI::ShowHud()
{
    _uiStateMashine->SetMainState(UIState::HUD);
    // A day id of 0 means no reward is waiting. The panel is set after the main state, because
    // bringing up the HUD hides what was shown before.
    if (_dailyQuestModel.RewardDayIdForUI() != 0) {
        _uiStateMashine->SetState(UIState::DailyQuestPanel, false);
    }
}

void GameUI::ShowBuildingPopup(const BuildingData& data, const std::string& buildingName)
{
    _uiStateMashine->SetBuildingPopup(data, buildingName);
}

void GameUI::ShowBuildingFeaturePopup(const BuildingFeatureData& data, const std::string& buildingName)
{
    if (_views->Get<HUD>().Lock()) {
        return;
    }
    // Until the building is full its own popup opens, whatever the feature. Once full, the daily
    // and drive quests still pass their clock check before they appear, while tournaments open
    // directly.
    if (data.State != BuildingState::Full) {
        _uiStateMashine->SetBuildingPopup(data, buildingName);
    } else if (data.FeatureType == FeatureType::Daily) {
        ShowDailyQuestPanel();
    } else if (data.FeatureType == FeatureType::Quests) {
        ShowDriveQuestPopup();
    } else if (data.FeatureType == FeatureType::Tournaments) {
        ShowTournamentPanel();
    } else {
        // A full building with a feature type not listed above ends here, so a new type needs its
        // own branch.
        throw std::out_of_range("featureType");
    }
}

void GameUI::ShowPromoteUnlockPopup(const UnlockPromoteData& data)
{
    _views->Get<UnlockNewContentPanel>().Init(data);
    _uiStateMashine->SetState(UIState::UnlockNewContentPanel, false);
}

void GameUI::ShowLevelUpPopup()
{
    _uiStateMashine->SetState(UIState::LevelUpPanel, true);
}

// Returns the attractor's task, so the caller can wait for the flight. The count goes through
// XpCalculator first, unlike the gems and energy of a level-up.
Task<> GameUI::PlayXpAttractor(Ref<Node> targetTransform, int count)
{
    return _views->Get<Attractors>().Play(AttractorType::Xp, std::move(targetTransform),
                                          XpCalculator::Calculate(count));
}

void GameUI::ShowTournamentPanel()
{
    _uiStateMashine->SetState(UIState::TournamentsPanel, false);
}

Task<> GameUI::ShowDriveQuestPopup()
{
    // Cleared before the wait, so a failed check or a locked HUD also uses up the request, and the
    // town will not open the popup by itself next time.
    _needShowDriveQuestsPopup = false;
    // The lock is read after the await, since it may have changed meanwhile. AcceptClockCheck runs
    // first, so its connection popup can appear even when the HUD is locked.
    if (AcceptClockCheck(co_await _questsModel.CheckConnect()) && !_views->Get<HUD>().Lock()) {
        _uiStateMashine->SetState(UIState::QuestsPanel, false);
        SendAnalyticsEvent("quests", "tap");
    }
}

Task<> GameUI::ShowDailyQuestPanel()
{
    if (!AcceptClockCheck(co_await _dailyQuestModel.CheckConnect())) {
        co_return;
    }
    // Gems carried over are handed out before the quest panel is shown. If CheckTransfer gives 15,
    // the rewards panel opens as a won transfer with a single reward of 15 gems, no task or day,
    // and no callback. If it gives 0, the quest panel opens.
    if (const int gems = _dailyQuestModel.CheckTransfer(); gems > 0) {
        ShowDailyQuestRewardsPanel(true, true, _dailyQuestModel.GetCompletedDaysCount(),
                                   {{CurrencyDataType::Gems, gems}}, 0, 0, "", nullptr);
    } else {
        _uiStateMashine->SetState(UIState::DailyQuestPanel, false);
    }
    // Sent for either panel, but not when the clock check failed, as that returned earlier.
    SendAnalyticsEvent("daily", "tap");
}

// Shared by the daily and drive quests. Values up to Failed show the connection popup and stop the
// caller. Higher values let it go on, and JustSynchronised also sets up the lobby again, so that
// the HUD reflects the corrected clock.
bool GameUI::AcceptClockCheck(int check)
{
    if (check <= ClockCheck::Failed) {
        _views->Get<ActionsPanel>().ShowConnectionLostPopup();
        return false;
    }
    if (check == ClockCheck::JustSynchronised) {
        _views->Get<HUD>().InitLobby(false);
    }
    return true;
}

bool GameUI::TryShowPushNotificatorPopup()
{
    return _views->Get<ActionsPanel>().TryShowPushNotificatorPopup();
}

bool GameUI::DailyQuestPanelIsActive() const
{
    return _views->Get<DailyQuestPanel>().IsActive();
}

void GameUI::ShowOrdersPanel(bool fromHouse)
{
    _uiStateMashine->SetOrdersPanelState(fromHouse);
    SendAnalyticsEvent("orders", "tap");
}

void GameUI::ShowDiaryPanel()
{
    _uiStateMashine->SetState(UIState::DiaryPanel, false);
    SendAnalyticsEvent("diary", "tap");
}

void GameUI::ShowExplainer()
{
    _uiStateMashine->SetState(UIState::Explainer, false);
    SendAnalyticsEvent("xp_explainer", "tap");
}

Task<> GameUI::OrdersPanelOnOnCloseClick()
{
    ShowMainState();
    // Applies while exactly one order is completed: the card jumps a second after the close, once
    // the main screen is back. With 0 or 2 completed nothing follows.
    if (_ordersModel.CompletedCount() == 1) {
        co_await Delay(1);
        _views->Get<HUD>().JumpOrderCard();
    }
}

// Serves the teasers of both the orders and the drive quests panels. The main state comes first,
// because setting it after the explainer would close the explainer.
Task<> GameUI::OrdersPanelOnOnTeaserClick()
{
    _soundManager.PlayUISound(UISoundId::ButtonClick, false);
    ShowMainState();
    co_await Delay(0.5f);
    _uiStateMashine->SetState(UIState::Explainer, false);
}

// The order is essential: ShowMainState closes what is open, so running it second would hide the
// orders panel that CheckWaitState has just restored.
void GameUI::CloseAndCheckWaitState()
{
    ShowMainState();
    CheckWaitState();
}

void GameUI::CheckWaitState()
{
    // Empties the field whatever it held, so one SetWait brings the panel back once; the next
    // close finds Empty and stays on the main screen.
    if (std::exchange(_waitUIState, UIState::Empty) == UIState::OrdersPanel) {
        _uiStateMashine->SetOrdersPanelState(false);
    }
}

// Every window shares one event name: tab_id tells which window it was, and reason tells what
// opened it or which variant was shown.
void GameUI::SendAnalyticsEvent(const std::string& popupId, const std::string& reason)
{
    _analyticsService.SendMobileEvent("open_window", {{"tab_id", popupId}, {"reason", reason}});
}

TUCKAWAY_COMPONENT(GameUI);

}  // namespace tuckaway
