// The half of `OrdersModel` that decides which orders join the queue, and makes them.

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Configs/CharactersConfig.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/Lookup.h"
#include "game/Configs/OrdersConfig.h"
#include "game/Configs/PlayerConfigTown.h"
#include "game/Core/NumberRanges.h"
#include "game/Infrastructure/Analytics/AnalyticsService.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Progression/Orders/OrdersModel.h"
#include "game/Progression/Tournaments/TournamentsModel.h"

#include <algorithm>
#include <numeric>

namespace tuckaway {

namespace {

/// A table's reward may lie at the largest saved count, and the percentages reach ten times it: the raise stops there.
int RaiseByRandomPercent(int value, float least, float most)
{
    // The result is cut, not rounded: a raise of 25 percent turns 10 into 12 and 3 into 3. The
    // clamp comes before the cast, since a float beyond the range of int has no defined
    // conversion.
    const float raised = (Random::Range(least, most) * 0.01f + 1) * static_cast<float>(value);
    return static_cast<int>(std::clamp(raised, 0.f, static_cast<float>(LargestSavedCount)));
}

}  // namespace

void OrdersModel::OnPlayerLevelChanged()
{
    // The list holds the repeatable orders already given out at this level. Once it is empty they
    // all count as fresh again, with their plain amounts and rewards.
    _data.NotUniqueOrdersComplete.clear();

    // A level that the count of orders reached first has brought its character already.
    const int playerLevel = GetPlayerLevel();
    // At player level 4, a level by orders of 3 gives 4, and one of 4 gives 0. The lookup below
    // then reads row 0, the one that names the opening character.
    const int level = _playerInfo.AlternaitiveLocatonGenerationPlayerLevel() < playerLevel ? playerLevel : 0;
    if (const int newcomer = _playerConfigTown.GetAvailableCharacterId(level); newcomer != 0) {
        Log::Info("ORDERS DIARY ADD {}", newcomer);
        _data.AvailableCharacters.insert(static_cast<CharacterId>(newcomer));
    }

    if (_data.TeaserOrderId != 0) {
        const OrderConfig* teaser = _ordersConfig.GetOrderConfig(_data.TeaserOrderId, 1);
        // The announced order joins as soon as its level is reached, whatever the length of the
        // queue. It may be there already if the count of orders brought it earlier. This has to
        // happen before the refill, which works out a new teaser id.
        if (teaser && teaser->LevelRequired == playerLevel && !FindOrder(_data.TeaserOrderId)) {
            ActivateOrder(_data.TeaserOrderId);
        }
    }

    // Reset before the refill, whose teaser check has to see a level at which nothing is completed
    // yet.
    _data.CompletedLevelsCountOnCurrentLevel = 0;
    TryActivateNextOrders(level);
    NeedSave();
}

void OrdersModel::TryActivateNextOrders(int newLevel)
{
    if (newLevel != 0) {
        // Comes before the length of the queue is looked at, so the newcomer's order may make the
        // queue longer than the table says.
        ActivateFirstOrderOfLevel(newLevel);
    }

    const int playerLevel = GetPlayerLevel();
    // Any level other than the stored one ends the upgrade. Clearing the value makes sure that the
    // event is sent once.
    if (_data.ForceUpgradeStart != 0 && _data.ForceUpgradeStart != playerLevel) {
        _data.ForceUpgradeStart = 0;
        _analytics.SendMobileEvent("force_upgrade_done", {{"level", playerLevel}});
        NeedSave();
    }

    const PlayerXPLevelTown* row = _playerConfigTown.GetPlayerXpLevel(playerLevel);
    // A level without a row in the table gets a queue of one order.
    const int queueLength = row ? row->OrdersQueueLength : 1;
    // Unique orders have the first claim on the free places. A repeatable one takes what is left,
    // but at most one joins in a call: a queue of length 3 with one order in it, and no unique one
    // to add, ends with two.
    ActivateUniqueOrders(queueLength);
    if (ActiveOrdersCount() < queueLength) {
        if (const OrderConfig* repeatable = ChooseRepeatableOrder()) {
            CreateRandomOrder(repeatable->Id);
        }
    }
    CheckTeaserId();
}

void OrdersModel::ActivateFirstOrderOfLevel(int level)
{
    const CharacterId newcomer = _ordersConfig.GetUnlockPromoteCharacterId(level);
    // `Hero` is the answer for a level that brings nobody new.
    if (newcomer == CharacterId::Hero) {
        return;
    }
    const int orderId = _ordersConfig.GetOrderIdByLevelAndCharacter(level, newcomer);
    if (orderId != 0 && !FindOrder(orderId)) {
        ActivateOrder(orderId);
    }
}

void OrdersModel::ActivateUniqueOrders(int queueLength)
{
    std::vector<const OrderConfig*> candidates = _ordersConfig.GetUniqueOrderConfigsByLevel(GetPlayerLevel());
    // `LastStartedOrderId` rises when an order joins the queue, not when it is played, so an order
    // still waiting there is not a candidate again.
    std::erase_if(candidates, [this](const OrderConfig* config) { return config->Id <= _data.LastStartedOrderId; });
    std::ranges::sort(candidates, {}, &OrderConfig::Id);

    // Passing over an order that has to wait would lose it, as only the highest id is remembered.
    for (const OrderConfig* config : candidates) {
        // With candidates 5, 6 and 7 and a busy character for 6, order 5 joins, and 7 waits
        // together with 6.
        if (ActiveOrdersCount() >= queueLength || HasOrderOf(config->CharacterId) || FindOrder(config->Id)) {
            return;
        }
        ActivateOrder(config->Id);
    }
}

const OrderConfig* OrdersModel::ChooseRepeatableOrder() const
{
    std::vector<const OrderConfig*> pool = _ordersConfig.GetNotUniqueOrderConfigsByLevel(GetPlayerLevel());
    std::erase_if(pool, [this](const OrderConfig* config) { return HasOrderOf(config->CharacterId); });
    if (pool.empty()) {
        return nullptr;
    }

    std::vector<const OrderConfig*> unused = pool;
    std::erase_if(unused,
                  [this](const OrderConfig* config) { return Contains(_data.NotUniqueOrdersComplete, config->Id); });
    // Orders not yet given at this level come by lowest id: from 40 and 42, with 40 used, it is
    // 42. When both are used, chance decides.
    return unused.empty() ? Random::Element(pool) : std::ranges::min(unused, {}, &OrderConfig::Id);
}

void OrdersModel::CheckTeaserId()
{
    _data.TeaserOrderId = 0;
    const auto [character, level] = _playerConfigTown.GetNextCharacterAndLevel(GetPlayerLevel());
    if (character == CharacterId::Hero) {
        return;
    }
    const int levelsAhead = level - GetPlayerLevel();
    // At level 4, a character of level 5 is announced at once, one of level 6 after an order has
    // been completed at this level, and one of level 7 not yet.
    if (levelsAhead == 1 || (levelsAhead == 2 && _data.CompletedLevelsCountOnCurrentLevel > 0)) {
        _data.TeaserOrderId = _ordersConfig.GetOrderIdByLevelAndCharacter(level, character);
    }
}

bool OrdersModel::HasOrderOf(CharacterId characterId) const
{
    return std::ranges::find(_data.ActiveOrders, characterId, &Order::CharacterId) != _data.ActiveOrders.end();
}

void OrdersModel::ActivateOrder(int orderId)
{
    Log::Info("ACTIVATE ORDER {} {}", orderId, _gameConfiguration.TestMultiplier());
    if (const OrderConfig* config = GetConfigToPlay(orderId)) {
        CreateOrder(*config, true, NewOrderState(*config));
        // An order that jumped the queue may have a higher id than those activated later. After 9,
        // activating 6 leaves the mark at 9; lowering it would make 9 a candidate a second time.
        _data.LastStartedOrderId = std::max(_data.LastStartedOrderId, orderId);
    }
}

void OrdersModel::CreateOrder(const OrderConfig& config, bool isNew, OrderSaveData state)
{
    Enqueue(MakeOrder(config, isNew, std::move(state)));
    Log::Info("CREATE ORDER {} {}", config.Id, isNew);
}

void OrdersModel::CreateRandomOrder(int orderId)
{
    Log::Info("ACTIVATE RANDOM ORDER {}", orderId);
    const OrderConfig& config = *GetConfigToPlay(orderId);
    OrderSaveData state = NewOrderState(config);
    state.Sublevel = config.SubLocationId;
    const std::shared_ptr<Order> order = MakeOrder(config, true, std::move(state));

    std::vector<int> itemIds(_charactersConfig.GetCharacterItemsCount(config.CharacterId));
    std::iota(itemIds.begin(), itemIds.end(), 1);
    // The shuffled list holds each of the character's items once, so no two requests get the same
    // one. They must differ, because an order finds its requests by item id.
    Random::Shuffle(itemIds);

    // An order that comes round again at the same level asks for more, and pays more.
    const bool secondHand = Contains(_data.NotUniqueOrdersComplete, orderId);
    std::size_t given = 0;
    for (ItemRequest& request : order->Requests()) {
        // Replaces the item from the table. `at` throws when the order has more requests than the
        // character has items.
        request.ItemId = itemIds.at(given++);
        if (secondHand) {
            request.NeedCount = RaiseByRandomPercent(request.NeedCount, _gameConfiguration.NotUniqueItemsChanseMin(),
                                                     _gameConfiguration.NotUniqueItemsChanseMax());
        }
    }
    if (secondHand) {
        order->SetReward(RaiseByRandomPercent(order->Reward(), _gameConfiguration.NotUniquePriceChanseMin(),
                                              _gameConfiguration.NotUniquePriceChanseMax()));
    } else {
        // Noted when the order is made, not when it is completed, and after `secondHand` was read;
        // otherwise its first round would already be the dearer one.
        _data.NotUniqueOrdersComplete.push_back(orderId);
    }
    // Waits until the items and the reward are final, as `OrderAdded` hands the order to the
    // subscribers.
    Enqueue(order);
}

const OrderConfig* OrdersModel::GetConfigToPlay(int orderId)
{
    return _ordersConfig.GetOrderConfig(orderId,
                                        _gameConfiguration.TestMode() ? _gameConfiguration.TestMultiplier() : 1);
}

OrderSaveData OrdersModel::NewOrderState(const OrderConfig& config) const
{
    return {.Reward = config.RewardsCoins,
            .CharacterId = config.CharacterId,
            .OrderEventItemsCount = _tournamentsModel.GetOrderDefaultItemsCount(),
            .NewInPanel = true};
}

std::shared_ptr<Order> OrdersModel::MakeOrder(const OrderConfig& config, bool isNew, OrderSaveData state)
{
    if (isNew) {
        // Counts new orders of both kinds, so a repeatable one gets another number each time it is
        // made. Restoring an order does not raise it.
        AddToCount(_data.ThroughOrderId, 1);
    }
    state.OrderName = fmt::format("level_{}", _data.ThroughOrderId);
    if (state.LocationId == LevelId::None) {
        // A configured location of 0 means a random one that suits the player's level. The choice
        // is saved with the order, so a restored one stays where it was.
        state.LocationId = config.LocationId != 0 ? static_cast<LevelId>(config.LocationId)
                                                  : _ordersConfig.GetRandomLocation(GetPlayerLevel());
    }
    return std::make_shared<Order>(config, isNew, std::move(state));
}

void OrdersModel::Enqueue(const std::shared_ptr<Order>& order)
{
    // Subscribed before `OrderAdded` is raised, so that a find made by a subscriber already asks
    // for a save. `Updated` is not needed here, because `OrdersModel::StartOrder` asks for one
    // itself.
    order->CounterUpdated.Subscribe(this, &OrdersModel::NeedSave);
    order->EventItemsUpdated.Subscribe(this, &OrdersModel::NeedSave);
    _data.ActiveOrders.push_back(order);
    OrderAdded.Raise(order);
}

}  // namespace tuckaway
