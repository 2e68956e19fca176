/*
 * Joins the player and the progression models to three child panels. Values go down to the
 * counters, the order card and the lobby, and presses come back up as the HUD's own events.
 * OnCreated makes the subscriptions, Init pushes the whole current state, and model events then
 * refresh parts of it. One lock flag stands between presses and events, but it does not hold back
 * model updates. Init clears the flag, so a caller that wants the HUD locked has to call SetLock
 * after it.
 */
#include "game/UI/Popups/HUD/HUD.h"

#include "engine/core/Log.h"
#include "engine/scene/Authoring.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Helpers/LogText.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Progression/DailyQuests/DailyQuestModel.h"
#include "game/Progression/Diary/DiaryModel.h"
#include "game/Progression/Orders/Order.h"
#include "game/Progression/Orders/OrdersModel.h"
#include "game/Progression/Quests/QuestsModel.h"
#include "game/Progression/SpecialOrder/SpecialOrderModel.h"
#include "game/Progression/Tournaments/TournamentsModel.h"
#include "game/UI/Popups/HUD/HudBottomPanel.h"
#include "game/UI/Popups/HUD/HudCounter.h"
#include "game/UI/Popups/HUD/HudLobby.h"
#include "game/UI/Popups/HUD/HudTopPanel.h"
#include "game/UI/Popups/HUD/HudXpCounter.h"
#include "game/UI/Popups/HUD/OrderCards.h"
#include "game/UI/Popups/HUD/XpExplainer.h"

namespace tuckaway {

namespace {

constexpr int CheatCoins = 100;

}  // namespace

HUD::HUD(IPopupAnimatable& popupAnimatable, PlayerInfo& playerInfo, OrdersModel& ordersModel,
         GameConfiguration& gameConfig, DiaryModel& diaryModel, TournamentsModel& tournamentsModel,
         SpecialOrderModel& specialOrderModel, QuestsModel& questsModel, DailyQuestModel& dailyQuestModel)
    : PopupPanel(popupAnimatable), _playerInfo(playerInfo), _ordersModel(ordersModel), _gameConfig(gameConfig),
      _diaryModel(diaryModel), _tournamentsModel(tournamentsModel), _specialOrderModel(specialOrderModel),
      _questsModel(questsModel), _dailyQuestModel(dailyQuestModel)
{}

void HUD::Describe(Fields& fields)
{
    PopupPanel::Describe(fields);
    fields("_hudTopPanel", _hudTopPanel);
    fields("_hudBottomPanel", _hudBottomPanel);
    fields("_hudLobby", _hudLobby);
    fields("_cheatPanel", _cheatPanel);
}

void HUD::Hide()
{
    HideExplainer();
    PopupPanel::Hide();
}

void HUD::Init(bool fromRoom, bool showExit)
{
    Log::Info("HUD INIT");
    // The last argument asks for a jump to the value, while the handlers in FollowModels pass
    // false to let it count. Energy is not filled here, because its counter reads the player by
    // itself.
    _hudTopPanel->UpdateCounter(HudCounterType::Coins, static_cast<float>(_playerInfo.Coins()), true);
    _hudTopPanel->UpdateCounter(HudCounterType::Gems, static_cast<float>(_playerInfo.Gems()), true);
    UpdateXpCounter();
    // With fromRoom set, the markers keep what the last call gave them.
    if (!fromRoom) {
        UpdateBuyItemNotificators(false, false, false, false);
    }
    InitOrderCard();

    const bool tournamentUnseen = _tournamentsModel.IsActive() && !_tournamentsModel.IsFirstOpened();
    _hudBottomPanel->Init(fromRoom, showExit, tournamentUnseen, _gameConfig.CheatModeEnabled());
    _hudBottomPanel->SetExitMark(_diaryModel.IsNewContent() || _questsModel.GetActiveQuestsCount() > 0);
    InitLobby(fromRoom);
    SetLock(false);
}

// This does more than draw: when the daily quests are both bought and unlocked, the daily button
// initialises their model. Quests pass as unlocked only if the daily quests are bought too, so an
// unlocked quests model without that purchase still gives false.
void HUD::InitLobby(bool)
{
    _hudLobby->Init({
        .diaryMark = _diaryModel.IsNewContent(),
        .showDaily = _dailyQuestModel.Bought(),
        .dailyUnlocked = _dailyQuestModel.IsUnlocked(),
        .showTournaments = _tournamentsModel.IsUnlocked(),
        .showQuests = _questsModel.Bought(),
        .questsUnlocked = _questsModel.IsUnlocked() && _dailyQuestModel.Bought(),
    });
}

void HUD::SetLock(bool lock)
{
    _lock = lock;
    Log::Info("LOCK HUD {}", FlagText(lock));
}

void HUD::ShowExplainer()
{
    if (!_lock) {
        _hudTopPanel->XpCounter().GetXpExplainer().ShowExplainer();
    }
}

// There is no lock check here, unlike in ShowExplainer, so Hide closes the bubble even while the
// HUD is locked.
void HUD::HideExplainer()
{
    _hudTopPanel->XpCounter().HideExplainer();
}

void HUD::JumpOrderCard()
{
    _hudBottomPanel->GetOrderCards().JumpOnce();
}

void HUD::OrderCardsShowTutorialArrow()
{
    _hudBottomPanel->GetOrderCards().ShowTutorialArrow();
}

void HUD::ShowOrderCard(bool show, bool animate)
{
    _hudBottomPanel->GetOrderCards().Show(show, animate);
}

Vec2 HUD::GetOrderCardsPosition() const
{
    return _hudBottomPanel->GetOrderCards().GetOrderCardsPosititon();
}

void HUD::UpdateBuyItemNotificators(bool showLeft, bool leftHasMoney, bool showRight, bool rightHasMoney)
{
    _hudTopPanel->UpdateBuyItemNotificators(showLeft, leftHasMoney, showRight, rightHasMoney);
}

Node& HUD::XpCounterTransform() const
{
    return _hudTopPanel->XpCounter().RootTransform();
}

// The node handed out is the counter's own aiming point.
Node& HUD::GemsCounterTransform() const
{
    return _hudTopPanel->Counter(HudCounterType::Gems).RootTransform();
}

Node& HUD::EnergyCounterTransform() const
{
    return _hudTopPanel->Counter(HudCounterType::Energy).RootTransform();
}

void HUD::OnCreated()
{
    // The base class is set up first. The cheat panel is decided only here, while the bottom
    // panel's cheat buttons are set again by each Init.
    PopupPanel::OnCreated();
    WirePresses();
    FollowModels();
    _cheatPanel->SetActive(_gameConfig.CheatModeEnabled());
}

// Presses wrapped in WhenUnlocked are dropped under the lock. The add buttons carry a counter
// type, which that helper cannot take, so OnAddCounterClick checks the lock itself. The cheat
// buttons ignore the lock.
void HUD::WirePresses()
{
    _hudTopPanel->OnAddCounterClick.Subscribe(this, &HUD::OnAddCounterClick);
    WhenUnlocked(_hudTopPanel->OnSettingsClick, [this] { OnSettingsClick.Raise(); });
    WhenUnlocked(_hudTopPanel->NeedShowExplainer, [this] { NeedShowExplainer.Raise(); });

    // This is a separate subscription, so the log also shows presses that the lock then drops.
    _hudBottomPanel->OnOrdersClick.Subscribe(this, [this] { Log::Info("ON ORDERS CLICK {}", FlagText(_lock)); });
    WhenUnlocked(_hudBottomPanel->OnOrdersClick, [this] { OnOrdersClick.Raise(true); });
    WhenUnlocked(_hudBottomPanel->OnShopClick, [this] { OnShopClick.Raise(ShopType::Boosters); });
    WhenUnlocked(_hudBottomPanel->OnExitClick, [this] { OnRoomExitClick.Raise(); });
    _hudBottomPanel->OnCheatClick.Subscribe(this, [this] { _tournamentsModel.AddEndTestDay(); });
    _hudBottomPanel->OnCheatLevelUpClick.Subscribe(this, [this] { _playerInfo.CheatAddXpForLevelUp(); });

    WhenUnlocked(_hudLobby->OnDiaryClick, [this] { OnDiaryClick.Raise(); });
    _hudLobby->OnTournamentsClick.Subscribe(this, [this] { Log::Info("ON TOURNAMENTS CLICK {}", FlagText(_lock)); });
    WhenUnlocked(_hudLobby->OnTournamentsClick, [this] {
        // The pointer is only for a tournament whose page has never been opened.
        _hudBottomPanel->HideTutorialPointer();
        OnTournamentClick.Raise();
    });
    // Being unlocked in the HUD is not enough: the model must be unlocked and bought, otherwise
    // the press does nothing. The quests button below follows the same rule with its own model.
    WhenUnlocked(_hudLobby->OnDailyClick, [this] {
        if (_dailyQuestModel.IsUnlocked() && _dailyQuestModel.Bought()) {
            OnDailyClick.Raise();
        }
    });
    WhenUnlocked(_hudLobby->OnQuestsClick, [this] {
        if (_questsModel.IsUnlocked() && _questsModel.Bought()) {
            OnQuestClick.Raise();
        }
    });
}

// These handlers take changes made after Init. Gems and coins arrive with their new value, while
// the XP, order and diary handlers read the current state again.
void HUD::FollowModels()
{
    _playerInfo.GemsChanged.Subscribe(
        this, [this](int gems) { _hudTopPanel->UpdateCounter(HudCounterType::Gems, static_cast<float>(gems), false); });
    _playerInfo.CoinsChanged.Subscribe(this, [this](int coins) {
        _hudTopPanel->UpdateCounter(HudCounterType::Coins, static_cast<float>(coins), false);
    });
    _playerInfo.PlayerXpChanged.Subscribe(this, &HUD::UpdateXpCounter);
    _ordersModel.Changed.Subscribe(this, &HUD::InitOrderCard);
    _diaryModel.Changed.Subscribe(this, [this] {
        const bool mark = _diaryModel.IsNewContent();
        _hudLobby->SetDiaryMark(mark);
        _hudBottomPanel->SetExitMark(mark);
    });
}

// The lock is read at the moment of the press, not when subscribing, so SetLock takes effect at
// once for all wired buttons. The handler is moved into the subscription because it must outlive
// this call.
void HUD::WhenUnlocked(Event<>& press, std::function<void()> handler)
{
    press.Subscribe(this, [this, handler = std::move(handler)] {
        if (!_lock) {
            handler();
        }
    });
}

void HUD::OnAddCounterClick(HudCounterType counterType)
{
    if (_lock) {
        return;
    }
    switch (counterType) {
    case HudCounterType::Gems:
        return OnShopClick.Raise(ShopType::Gems);
    case HudCounterType::Energy:
        return OnAddEnergyClick.Raise();
    // The coins button adds coins in cheat mode and otherwise does nothing.
    case HudCounterType::Coins:
        if (_gameConfig.CheatModeEnabled()) {
            _playerInfo.AddCoins(CheatCoins, "", "");
        }
        return;
    }
    // Each case above returns, so only a value outside the enum gets here. A new counter type
    // needs its own case.
    throw std::out_of_range("counterType");
}

void HUD::UpdateXpCounter()
{
    _hudTopPanel->XpCounter().UpdateCounter(_playerInfo.CurrentPlayerLevel(), _playerInfo.GetXPProgress());
}

// The count joins regular and special orders: three active orders and an active special one give
// 4. Reward and character come from the first regular order.
void HUD::InitOrderCard()
{
    OrderCards& cards = _hudBottomPanel->GetOrderCards();
    const int special = _specialOrderModel.Data().Active ? 1 : 0;
    if (const auto first = _ordersModel.FirstOrder()) {
        cards.Init(_ordersModel.ActiveOrdersCount() + special, first->Reward(), first->CharacterId());
    } else {
        // Without a regular order the count is 1 or 0, the reward is 0, and the Mayor fills the
        // character argument.
        cards.Init(special, 0, CharacterId::Mayor);
    }
}

TUCKAWAY_COMPONENT(HUD);

}  // namespace tuckaway
