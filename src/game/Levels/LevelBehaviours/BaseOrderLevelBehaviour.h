#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Task.h"
#include "game/Levels/Combo.h"
#include "game/Levels/LevelBehaviours/ILevelBehaviour.h"

namespace tuckaway {

class AnalyticsService;
class GameUI;
class IAdsSystem;
class OrdersModel;
class TimeService;

/// What a character's order and the Mayor's have in common: the combo, and the pause with an advert that is offered to
/// a player who has found nothing for a while.
class BaseOrderLevelBehaviour : public ILevelBehaviour {
public:
    struct Services {
        GameUI& gameUI;
        OrdersModel& ordersModel;
        const GameConfiguration& gameConfig;
        const TimeService& timeService;
        IAdsSystem& adsSystem;
        AnalyticsService& analyticsService;
        PlayerInfo& playerInfo;
    };

    Combo* GetCombo() override { return _combo ? &*_combo : nullptr; }
    void Update(bool uiIsActive, bool popupsActive) override;
    void Destroy() override;

protected:
    explicit BaseOrderLevelBehaviour(const Services& services);

    /// Goes on from the saved counts, if combos are on.
    Task<> StartCombo(int count, int nextCount);
    void NoteFind();

    virtual int ItemsLeft() const = 0;
    virtual void StoreCombo(float count, int nextCount, bool needSave) = 0;

    Services _services;

private:
    void OnComboChanged(float count, int nextCount, bool needSave);
    void TryOfferPause();
    void OnPauseClosed(bool isReward);
    void SetCanPausePopup(bool can);
    void SendAnalitycs(const std::string& eventId, bool needItemsCount, const std::string& useHint);

    std::optional<Combo> _combo;
    bool _canPausePopup = false;
    float _firstDelayPausePopup;
    /// Nothing before the first find of this visit.
    std::optional<DateTime> _lastItemFoundTime;
};

}  // namespace tuckaway
