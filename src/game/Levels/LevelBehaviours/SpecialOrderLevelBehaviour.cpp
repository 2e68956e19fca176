/*
 * Plays an order whose state lives wholly in SpecialOrderModel. Each request is built from the
 * model's data when asked for, and finds, tournament items and combo counts are written straight
 * back. Unlike a character's order there is no event to wait for, so AddCounter refreshes the
 * panel itself.
 */
#include "game/Levels/LevelBehaviours/SpecialOrderLevelBehaviour.h"

#include "engine/core/Log.h"
#include "game/Progression/SpecialOrder/SpecialOrderModel.h"
#include "game/UI/GameUI.h"

#include <algorithm>

namespace tuckaway {
namespace {

constexpr int GarbageId = static_cast<int>(CollectableItemType::Garbage);

}  // namespace

SpecialOrderLevelBehaviour::SpecialOrderLevelBehaviour(const Services& services, SpecialOrderModel& specialOrderModel)
    : BaseOrderLevelBehaviour(services), _specialOrderModel(specialOrderModel)
{
    StartCombo(_specialOrderModel.Data().ComboCount, _specialOrderModel.Data().ComboNextCount);
}

std::vector<ItemRequest> SpecialOrderLevelBehaviour::GetItemRequests() const
{
    return {MakeRequest(1)};
}

std::optional<ItemRequest> SpecialOrderLevelBehaviour::GetItemRequest(int /*itemId*/) const
{
    // The id is ignored because every item here is the same garbage.
    return MakeRequest(GarbageId);
}

std::vector<int> SpecialOrderLevelBehaviour::GetItemsList() const
{
    // The parentheses matter: they ask for that many copies of the id, where braces would make a
    // list of two numbers. The clamp keeps a negative rest from becoming a huge size.
    return std::vector<int>(std::max(0, ItemsLeft()), GarbageId);
}

int SpecialOrderLevelBehaviour::TakenCount() const
{
    return _specialOrderModel.Data().CollectCount;
}

void SpecialOrderLevelBehaviour::AddCounter(int /*itemId*/)
{
    Log::Info("ADD MAGNET ITEM");
    NoteFind();
    // The model must count first, as both the request and TakenCount read the new number from it.
    _specialOrderModel.AddCounter();
    _services.gameUI.UpdateGamePanelCounters(MakeRequest(GarbageId), TakenCount());
}

int SpecialOrderLevelBehaviour::GetEventItemsCount() const
{
    return _specialOrderModel.Data().EventItemCount;
}

void SpecialOrderLevelBehaviour::AddEventItem()
{
    _specialOrderModel.AddEventItem();
}

void SpecialOrderLevelBehaviour::Complete(bool /*cheat*/)
{
    _active = false;
    _services.gameUI.ShowSpecialOfferRewardsPanel();
    _specialOrderModel.Complete();
}

int SpecialOrderLevelBehaviour::ItemsLeft() const
{
    // Goes below zero if more was found than needed, so GetItemsList clamps it.
    return _specialOrderModel.Data().NeedCollect - TakenCount();
}

void SpecialOrderLevelBehaviour::StoreCombo(float count, int nextCount, bool needSave)
{
    // The count is passed on with its fraction, without the rounding up that OrderLevelBehaviour
    // does.
    _specialOrderModel.SetComboCount(count);
    _specialOrderModel.SetComboNextCount(static_cast<float>(nextCount));
    if (needSave) {
        _specialOrderModel.NeedSave();
    }
}

// Gives a snapshot: a request handed out earlier doesn't follow later finds.
ItemRequest SpecialOrderLevelBehaviour::MakeRequest(int itemId) const
{
    return {.ItemId = itemId,
            .CharacterId = GetCharacterId(),
            .NeedCount = _specialOrderModel.Data().NeedCollect,
            .CollectCount = TakenCount()};
}

}  // namespace tuckaway
