/*
 * Connects the current order with the game panel. A find goes to the order, whose CounterUpdated
 * event comes back here to refresh the panel, so AddCounter itself doesn't touch the screen. Combo
 * changes are written to the order as well, and the model is told to save when asked.
 */
#include "game/Levels/LevelBehaviours/OrderLevelBehaviour.h"

#include "engine/core/Log.h"
#include "game/Core/OrderIds.h"
#include "game/Infrastructure/Analytics/AnalyticsService.h"
#include "game/Progression/Orders/OrdersModel.h"
#include "game/UI/GameUI.h"

#include <cmath>
#include <stdexcept>

namespace tuckaway {

OrderLevelBehaviour::OrderLevelBehaviour(const Services& services)
    : BaseOrderLevelBehaviour(services), _currentOrder(services.ordersModel.CurrentOrder())
{
    if (!_currentOrder) {
        throw std::logic_error("an order level was loaded with no current order");
    }
    _currentOrder->CounterUpdated.Subscribe(this, &OrderLevelBehaviour::CounterUpdated);
    StartCombo(_currentOrder->ComboCount(), _currentOrder->ComboNextCount());
    Log::Info("ORDER  START");
}

void OrderLevelBehaviour::AddCounter(int itemId)
{
    NoteFind();
    _currentOrder->AddCounter(itemId);
}

void OrderLevelBehaviour::Complete(bool /*cheat*/)
{
    _active = false;
    _services.gameUI.ShowRewardsPanel(_currentOrder);
    _services.ordersModel.CompleteOrder();
}

void OrderLevelBehaviour::Destroy()
{
    // The order is shared and can outlive this visit, so the subscription has to be taken back.
    _currentOrder->CounterUpdated.Unsubscribe(this);
    BaseOrderLevelBehaviour::Destroy();
}

void OrderLevelBehaviour::StoreCombo(float count, int nextCount, bool needSave)
{
    // A running combo has a fraction, which is rounded up for storage: 2.1 is kept as 3.
    _currentOrder->SetComboCount(std::ceil(count));
    _currentOrder->SetComboNextCount(static_cast<float>(nextCount));
    if (needSave) {
        _services.ordersModel.NeedSave();
    }
}

void OrderLevelBehaviour::CounterUpdated(int itemId)
{
    // The total covers all the order's requests, while the panel also gets the one request that
    // changed.
    const int collected = CountCollected(_currentOrder->Requests());
    _services.gameUI.UpdateGamePanelCounters(*_currentOrder->GetTask(itemId), collected);
    // The total is 1 after the first find of the whole order. An order resumed with one item found
    // goes on to 2 and isn't reported again.
    if (collected == 1 && GetId() == OrderIds::SecondOrder) {
        _services.analyticsService.SendMobileEvent("tutorial", {{"step_name", "step_11_second_order_item_find"}}, true,
                                                   false);
    }
}

}  // namespace tuckaway
