#pragma once

#include "engine/core/Event.h"
#include "game/UI/Framework/PopupPanel.h"
#include "game/UI/Popups/ShopPopup/ShopType.h"

namespace tuckaway {

class DailyQuestModel;
class DiaryModel;
class GameConfiguration;
class HudBottomPanel;
class HudLobby;
class HudTopPanel;
class OrdersModel;
class PlayerInfo;
class QuestsModel;
class SpecialOrderModel;
class TournamentsModel;

enum class HudCounterType;

/// The overlay of the town: counters, the lobby's buttons, the shop and the order card. It turns presses into events,
/// and never changes the screen itself. It follows the models also while it is hidden.
class HUD final : public PopupPanel {
public:
    HUD(IPopupAnimatable& popupAnimatable, PlayerInfo& playerInfo, OrdersModel& ordersModel,
        GameConfiguration& gameConfig, DiaryModel& diaryModel, TournamentsModel& tournamentsModel,
        SpecialOrderModel& specialOrderModel, QuestsModel& questsModel, DailyQuestModel& dailyQuestModel);

    void Describe(Fields& fields) override;
    void Hide() override;

    /// Fills everything, and releases the lock.
    void Init(bool fromRoom, bool showExit);
    void InitLobby(bool fromRoom);

    /// While it is set, presses are dropped.
    bool Lock() const { return _lock; }
    void SetLock(bool lock);

    /// Toggles the XP bubble, unless locked.
    void ShowExplainer();
    void HideExplainer();

    void JumpOrderCard();
    void OrderCardsShowTutorialArrow();
    void ShowOrderCard(bool show, bool animate);
    Vec2 GetOrderCardsPosition() const;
    void UpdateBuyItemNotificators(bool showLeft, bool leftHasMoney, bool showRight, bool rightHasMoney);

    /// Where flying rewards land.
    Node& XpCounterTransform() const;
    Node& GemsCounterTransform() const;
    Node& EnergyCounterTransform() const;

    /// With `fromHouse`, which is always true.
    Event<bool> OnOrdersClick;
    Event<> OnRoomExitClick;
    Event<> OnSettingsClick;
    Event<> OnDiaryClick;
    Event<> OnDailyClick;
    Event<> OnTournamentClick;
    Event<> OnQuestClick;
    Event<ShopType> OnShopClick;
    Event<> OnAddEnergyClick;
    Event<> NeedShowExplainer;

private:
    void OnCreated() override;
    void WirePresses();
    void FollowModels();
    void WhenUnlocked(Event<>& press, std::function<void()> handler);
    void OnAddCounterClick(HudCounterType counterType);
    void UpdateXpCounter();
    void InitOrderCard();

    PlayerInfo& _playerInfo;
    OrdersModel& _ordersModel;
    const GameConfiguration& _gameConfig;
    DiaryModel& _diaryModel;
    TournamentsModel& _tournamentsModel;
    const SpecialOrderModel& _specialOrderModel;
    const QuestsModel& _questsModel;
    const DailyQuestModel& _dailyQuestModel;

    Ref<HudTopPanel> _hudTopPanel;
    Ref<HudBottomPanel> _hudBottomPanel;
    Ref<HudLobby> _hudLobby;
    Ref<Node> _cheatPanel;
    bool _lock = false;
};

}  // namespace tuckaway
