/*
 * Offers one special order at a time and carries it through activation, start, item counting and
 * completion, with its whole state in a single saved record. Load the record before the orders
 * model raises OnInitialized, because Start compares the saved start day with today. From then on,
 * each completed ordinary order may trigger a new offer through OnOrderCompleted. Activate fills
 * the record afresh, and Complete pays the reward and notes the order count from which the next
 * gap is measured.
 */
#include "game/Progression/SpecialOrder/SpecialOrderModel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Configs/PlayerConfigTown.h"
#include "game/Configs/SpecialOrderConfig.h"
#include "game/Core/SaveChecks.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Infrastructure/TimeService/TimeService.h"
#include "game/Progression/Orders/OrdersModel.h"
#include "game/Progression/Tournaments/TournamentsModel.h"

#include <utility>

namespace tuckaway {

void SpecialOrderData::Describe(Fields& fields)
{
    fields("Active", Active);
    fields("Started", Started);
    fields("StartTime", StartTime);
    fields("CompleteTime", CompleteTime);
    SavedNumber(fields, "CollectCount", CollectCount, "saved items");
    SavedNumber(fields, "NeedCollect", NeedCollect, "saved items");
    SavedNumber(fields, "Reward", Reward);
    fields("LevelId", LevelId);
    SavedNumber(fields, "Sublevel", Sublevel);
    SavedNumber(fields, "LastCompleteOrdersCount", LastCompleteOrdersCount);
    fields("AvailableLevelIds", AvailableLevelIds);
    SavedNumber(fields, "CompleteCount", CompleteCount);
    SavedNumber(fields, "EventItemCount", EventItemCount, "saved items");
    SavedNumber(fields, "ComboCount", ComboCount);
    SavedNumber(fields, "ComboNextCount", ComboNextCount);
    fields("NewInPanel", NewInPanel);
}

// An idle record passes with zero counts and no location. An active one needs a real location and
// at least one item to find, since a level with nothing to find could not be won. The rotation may
// be absent or empty, but must not hold None, or DrawLocation could pick it.
bool SpecialOrderData::IsUsable() const
{
    constexpr auto Nowhere = tuckaway::LevelId::None;
    return (!Active || (NeedCollect > 0 && LevelId != Nowhere)) &&
           !(AvailableLevelIds && AvailableLevelIds->contains(Nowhere));
}

SpecialOrderModel::SpecialOrderModel(SpecialOrderConfig& config, OrdersModel& ordersModel, TimeService& timeService,
                                     PlayerConfigTown& playerConfigTown, PlayerInfo& playerInfo,
                                     TournamentsModel& tournamentsModel)
    : _config(config.GetConfig()), _ordersModel(ordersModel), _timeService(timeService),
      _playerConfigTown(playerConfigTown), _playerInfo(playerInfo), _tournamentsModel(tournamentsModel)
{
    // Start reads the completed order count, so it waits until the orders model reports that it is
    // initialized.
    _ordersModel.OnInitialized.Subscribe(this, &SpecialOrderModel::Start);
}

void SpecialOrderModel::Start()
{
    // Only the day of the month counts, so a return after exactly a month is no new day.
    const bool isNewDay = _data.StartTime.Day() != _timeService.UtcNow().Day();
    if (_data.Active) {
        // Withdrawing counts as an end: the gap to the next offer is measured from here. The other
        // branch is not tried in the same call, so a withdrawn offer is not replaced at once.
        if (_config.HideOnNewtDay && isNewDay) {
            _data.Active = false;
            _data.LastCompleteOrdersCount = _ordersModel.CompletedCount();
            NeedSave();
        }
    } else if (_config.StartOnNewDay && isNewDay && _ordersModel.CompletedCount() >= _config.FirsStartAfterOrders) {
        Activate();
    }
    _ordersModel.OrderCompleted.Subscribe(this, &SpecialOrderModel::OnOrderCompleted);
}

void SpecialOrderModel::OnOrderCompleted()
{
    const int completed = _ordersModel.CompletedCount();
    if (_data.Active || completed < _config.FirsStartAfterOrders) {
        return;
    }
    const int sinceLast = completed - _data.LastCompleteOrdersCount;
    // The order that exactly reaches the first threshold brings an offer whatever the gap. Later
    // the needed gap is drawn anew at each completed order. With a last count of 20 and 24
    // completed, the gap is 4, so a draw of 3 activates and a draw of 5 waits for another order.
    if (completed == _config.FirsStartAfterOrders ||
        sinceLast >= Random::Range(_config.MinNextOrdersCount, _config.MaxNextOrdersCount)) {
        Activate();
    }
}

void SpecialOrderModel::Activate()
{
    _data.Active = true;
    _data.Started = false;
    _data.StartTime = _timeService.UtcNow();
    _data.CollectCount = 0;
    _data.NeedCollect = _config.ItemsCount;
    _data.Reward = Random::Range(_config.MinReward, _config.MaxReward);
    _data.NewInPanel = true;

    const int playerLevel = _ordersModel.GetPlayerLevel();
    // The sub-level is looked up from the location, so the location must be drawn first.
    _data.LevelId = DrawLocation(playerLevel);
    _data.Sublevel = _config.UseMaxLocation
                         ? _playerConfigTown.GetSubLocationMaxByLocationLevelId(_data.LevelId)
                         : _playerConfigTown.GetSubLocationByLocationLevelId(_data.LevelId, playerLevel);

    _data.EventItemCount = _tournamentsModel.GetOrderDefaultItemsCount();
    _data.ComboCount = 0;
    _data.ComboNextCount = 0;
    // Both events come after the record is fully filled, so a listener never sees a half-made
    // offer.
    NeedSave();
    Activated.Raise();
}

LevelId SpecialOrderModel::DrawLocation(int playerLevel)
{
    // The first offer goes to the park and leaves an empty set behind. The second offer finds it
    // empty, fills it with the locations for the player's level and draws from those. Locations
    // that open later join at the next refill.
    if (!_data.AvailableLevelIds) {
        _data.AvailableLevelIds.emplace();
        return LevelId::Park;
    }
    OrderedSet<LevelId>& rotation = *_data.AvailableLevelIds;
    if (rotation.empty()) {
        rotation = OrderedSet(_playerConfigTown.GetLevelIdsByPLayerLevel(playerLevel));
    }
    const LevelId location = Random::Element(rotation);
    // Erasing the drawn location is what prevents a repeat before the set runs out.
    rotation.erase(location);
    return location;
}

void SpecialOrderModel::StartOrder()
{
    _data.Started = true;
    NeedSave();
}

void SpecialOrderModel::AddCounter()
{
    ++_data.CollectCount;
    NeedSave();
}

void SpecialOrderModel::AddEventItem()
{
    // Counts down the hidden tournament items, and stays at 0 if called once too often.
    _data.EventItemCount = std::max(0, _data.EventItemCount - 1);
    NeedSave();
}

void SpecialOrderModel::Complete()
{
    _data.Active = false;
    _data.Started = false;
    // The count goes up before the payment, because the new number is passed along with the coins:
    // the first completion pays with "1".
    AddToCount(_data.CompleteCount, 1);
    _data.CompleteTime = _timeService.UtcNow();
    _data.LastCompleteOrdersCount = _ordersModel.CompletedCount();
    _playerInfo.AddCoins(_data.Reward, "special_order", std::to_string(_data.CompleteCount));
    NeedSave();
    Completed.Raise();
}

void SpecialOrderModel::SetNotNewInPanel()
{
    // The exchange clears the mark and returns its old value, so repeated calls cause no further
    // saves.
    if (std::exchange(_data.NewInPanel, false)) {
        NeedSave();
    }
}

void SpecialOrderModel::SetFromSave(SpecialOrderData saveData)
{
    const int lastSublevel = _playerConfigTown.GetSubLocationMaxByLocationLevelId(saveData.LevelId);
    // The tables may have lost the sub-level since; the offer ends as at a new day, and the rest is kept.
    if (saveData.Active && saveData.Sublevel > lastSublevel) {
        Log::Error("The saved special order is in sub-level {} of location {}, which does not exist; it is ended",
                   saveData.Sublevel, saveData.LevelId);
        saveData.Active = false;
        saveData.Started = false;
    }
    _data = std::move(saveData);

    // Saved between the last find and the win: with nothing left to find, the level could not be won again.
    if (_data.Active && _data.CollectCount >= _data.NeedCollect) {
        // With 10 of 10 found, the count becomes 9, and finding one more item wins the level.
        _data.CollectCount = _data.NeedCollect - 1;
    }
}

}  // namespace tuckaway
