#pragma once

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/Core/BoosterType.h"
#include "game/Core/CharacterId.h"
#include "game/Core/ComboBonusReward.h"
#include "game/Core/ItemRequest.h"
#include "game/Core/LevelType.h"
#include "game/UI/Framework/PopupPanel.h"

namespace tuckaway {

class Button;
class ComboFlyer;
class CompassBoosterView;
class DailyQuestModel;
class EnergyCounterInvoker;
class EventItemsInformer;
class GameConfiguration;
class GameTaskPanel;
class ICollectable;
class MagnetBoosterView;
class OrdersModel;
class PausePanel;
class PlayerInfo;
class QuestsModel;
class Tutorial;
class UiCountdownTimer;

/// The screen that lies over a level. Every widget of a level is reached through it, and all its positions are screen
/// points. It lives for the whole run and is prepared anew for each level.
class GamePanel final : public PopupPanel {
public:
    GamePanel(IPopupAnimatable& popupAnimatable, PlayerInfo& playerInfo, OrdersModel& ordersModel,
              DailyQuestModel& dailyQuestModel, GameConfiguration& gameConfig, Tutorial& tutorial,
              QuestsModel& questsModel);

    void Describe(Fields& fields) override;

    /// The three top buttons come alive two seconds later.
    void Init(const std::vector<ItemRequest>& requests, int orderId, LevelType behaviourType, bool isTournament,
              int tournamentItemType);
    void ShowHomeButton(bool show);
    void ShowSettingsButton(bool show);
    /// It locks the settings and the shop too.
    bool LockedHomeButton() const { return _lockedHomeButton; }
    void SetLockedHomeButton(bool locked) { _lockedHomeButton = locked; }
    Node& GetTutorialPoint() const { return *tutorialPoint; }
    /// The screen boxes of its buttons, bars and labels as they stand once it is shown, also before that.
    std::vector<Rect> CoveringBoxes() const;

    /// Where a found item flies. An order's row of icons scrolls to it.
    Node& GetTaskTransform(int itemId);
    Vec2 GetTaskPosition(int itemId) const;
    /// `item` may be null. The numbers change when the item lands.
    void UpdateTaskPanelCounters(const ItemRequest* item, int collectedCount);
    void UpdateGamePanelTime(int time, int fullTime);
    void ComboUpdate(float count, int nextCount);
    void ShowComboReward(const ComboBonusReward& reward);
    void CountdownTimerShowNumber(int number);

    void UpdateBoostersCount(BoosterType boosterType, int count);
    Vec2 GetBoosterPosition(BoosterType boosterType) const;
    void ShowBoosters(bool showHint, bool showCompass, bool showMagnet);
    void BlinkBoostersIcon(BoosterType boosterType);

    void ShowCompass();
    void HideCompass();
    Vec2 GetCompassPosition() const;
    /// `progress` is the share of the compass's time that is left. Answers whether the needle is near `position`.
    bool CompassLookAtPosition(Vec2 position, float progress, bool justProgress);

    /// Answers the number of this opening, for `HideMagnet`.
    int ShowMagnet(std::vector<Ref<ICollectable>> items);
    /// Sends the pulled items on to their tasks, and then closes the overlay unless it was opened again.
    Task<> HideMagnet(int index);

    /// Shows what a miss has just cost. The counter stays in view while the player is out of energy.
    Task<> PlayEnergyInvoker();
    void ShowEventItemsInformer(int collectedCount, int needCount, Sprite itemIcon, CurrencyDataType rewardType);
    Node& GetEventInformerTransform() const;
    void ShowGamePanelPauseScreen(const std::vector<ItemRequest>& requests, CharacterId characterId);

    Event<> OnHomeButtonPressed;
    Event<> OnSettingsButtonPressed;
    Event<> OnShopButtonPressed;
    Event<BoosterType> OnBoosterClick;
    Event<> OnBackgroundClick;
    Event<> OnCompleteCheatClick;
    /// With the duration of the flight.
    Event<Ref<ICollectable>, float> OnMagnetOnNeedFlyItem;
    /// With whether the bonus was taken.
    Event<bool> PausePanelOnClose;
    Event<Vec2> NeedUpdateCompassPosition;

private:
    void OnCreated() override;
    bool ButtonsAreLive() const { return _inited && !_lockedHomeButton; }
    void OnHomePressed();
    void OnPauseClosed(bool isReward);

    PlayerInfo& _playerInfo;
    OrdersModel& _ordersModel;
    DailyQuestModel& _dailyQuestModel;
    const GameConfiguration& _gameConfig;
    Tutorial& _tutorial;
    QuestsModel& _questsModel;

    Ref<Button> homeButton;
    Ref<Button> settingsButton;
    Ref<Button> shopButton;
    Ref<GameTaskPanel> tasksPanel;
    Ref<CompassBoosterView> compass;
    Ref<MagnetBoosterView> magnet;
    Ref<Node> tutorialPoint;
    Ref<PausePanel> pausePanel;
    Ref<UiCountdownTimer> countdownTimer;
    Ref<EnergyCounterInvoker> energyCounterInvoker;
    Ref<EventItemsInformer> eventItemsInformer;
    Ref<ComboFlyer> comboFlyer;

    LevelType _levelType = LevelType::Order;
    bool _lockedHomeButton = false;
    bool _inited = false;
    Tween _wakeButtons;
};

}  // namespace tuckaway
