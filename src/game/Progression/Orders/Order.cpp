/*
 * Keeps the progress of one order: the live counts are in the requests, everything else in
 * `_state`, and the two are joined only when a save is made. The constructor builds the requests
 * from the configuration or from saved counters. From then on finds go through `AddCounter`, and
 * each visit runs from `StartOrder` to `CloseOrder`, which adds up the time played.
 */
#include "game/Progression/Orders/Order.h"

#include "game/Configs/OrdersConfig.h"

#include <limits>
#include <numeric>
#include <utility>

namespace tuckaway {

namespace {

int Sum(const std::vector<ItemRequest>& requests, int ItemRequest::* count)
{
    return std::accumulate(requests.begin(), requests.end(), 0,
                           [count](int sum, const ItemRequest& request) { return sum + request.*count; });
}

bool IsOneShort(const ItemRequest& request)
{
    return request.NeedCount == request.CollectCount + 1;
}

}  // namespace

Order::Order(const OrderConfig& config, bool isNew, OrderSaveData state) : _config(config), _state(std::move(state))
{
    _state.OrderId = config.Id;
    // Has to come before the requests are built, as each of them takes a copy of the character.
    if (!isNew && _state.CharacterId == tuckaway::CharacterId::Hero) {
        _state.CharacterId = config.CharacterId;
    }

    // Emptying `_state.Items` matters to `GetSaveData`, which appends the requests to a copy of
    // the state: counters left here would be saved twice.
    const std::vector<OrderItemsSaveData> counters = std::exchange(_state.Items, {});
    if (isNew || counters.empty()) {
        for (const OrderRequestConfig& request : config.Requests) {
            _orderRequests.push_back({request.ItemId, _state.CharacterId, request.Count});
        }
    } else {
        for (const OrderItemsSaveData& counter : counters) {
            // A saved 7 of 5 becomes 5 of 5. `IsAllCollect` compares for equality, so an excess
            // would keep the order from ever being complete.
            const int found = std::min(counter.CollectCount, counter.NeedCount);
            _orderRequests.push_back({counter.ItemId, _state.CharacterId, counter.NeedCount, found});
        }
    }

    // An order without requests passes this test too, and `Patch` then returns at once.
    if (IsAllCollect()) {
        Patch();
    }
}

bool Order::Unique() const
{
    return _config.Unique;
}

int Order::RequiredLevel() const
{
    return _config.LevelRequired;
}

std::string Order::LocationString() const
{
    return fmt::format("{}_{}", _config.LocationId, _config.SubLocationId);
}

const ItemRequest* Order::GetTask(int itemId) const
{
    const auto found = std::ranges::find(_orderRequests, itemId, &ItemRequest::ItemId);
    return found == _orderRequests.end() ? nullptr : &*found;
}

ItemRequest* Order::FindRequest(int itemId)
{
    return const_cast<ItemRequest*>(GetTask(itemId));
}

int Order::TakenCount() const
{
    return Sum(_orderRequests, &ItemRequest::CollectCount);
}

int Order::LastCount() const
{
    return Sum(_orderRequests, &ItemRequest::NeedCount) - TakenCount();
}

bool Order::IsAllCollect() const
{
    return std::ranges::all_of(_orderRequests,
                               [](const ItemRequest& request) { return request.CollectCount == request.NeedCount; });
}

void Order::AddCounter(int itemId)
{
    ItemRequest* request = FindRequest(itemId);
    if (!request) {
        return;
    }
    ++request->CollectCount;
    // With requests at 2 of 3 and 4 of 5, two are one short and the id stays as it was. Finding
    // the last item leaves none one short, so the id outlives the completion and `Patch` can use
    // it.
    if (std::ranges::count_if(_orderRequests, IsOneShort) == 1) {
        _state.LastItemId = std::ranges::find_if(_orderRequests, IsOneShort)->ItemId;
    }
    CounterUpdated.Raise(itemId);
}

void Order::Patch()
{
    if (_orderRequests.empty()) {
        return;
    }
    ItemRequest* last = FindRequest(_state.LastItemId);
    ItemRequest& request = last ? *last : _orderRequests.front();
    request.CollectCount = request.NeedCount - 1;
}

void Order::AddEventItem()
{
    // The count stops at 0, but the event is raised even then.
    _state.OrderEventItemsCount = std::max(0, _state.OrderEventItemsCount - 1);
    EventItemsUpdated.Raise();
}

void Order::StartOrder(int sublocation, DateTime startTime)
{
    // Later starts keep the sub-level and only set the clock for a new visit.
    if (!std::exchange(_state.Started, true)) {
        _state.Sublevel = sublocation;
    }
    _localStartDateTime = startTime;
    Updated.Raise();
}

void Order::CloseOrder(DateTime currentTime)
{
    if (!_localStartDateTime) {
        return;
    }
    // The sum is made and clamped as a double, because a long total could overflow an int and a
    // clock that was set back gives a negative visit. With 90 seconds stored, a visit of 12.7
    // brings the total to 102.
    const double visit = std::trunc((currentTime - *_localStartDateTime).TotalSeconds());
    _state.CompleteTime =
        static_cast<int>(std::clamp<double>(_state.CompleteTime + visit, 0, std::numeric_limits<int>::max()));
}

OrderSaveData Order::GetSaveData() const
{
    OrderSaveData saved = _state;
    for (const ItemRequest& request : _orderRequests) {
        saved.Items.push_back(
            {request.ItemId, request.CollectCount, request.NeedCount, static_cast<int>(request.CharacterId)});
    }
    return saved;
}

}  // namespace tuckaway
