#pragma once

#include "engine/core/Event.h"
#include "game/Core/ItemRequest.h"
#include "game/Core/LevelType.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tuckaway {

class Combo;

/// The mode in which a level is played, for one visit: what is hidden, how finds count, and what happens at the end.
/// Where most modes agree, their answer is the default.
class ILevelBehaviour : public Object {
public:
    /// An order's id, and below 1 in the other modes.
    virtual int GetId() const = 0;
    virtual LevelType GetBehaviourType() const = 0;
    /// For analytics.
    virtual std::string GetLevelName() const = 0;
    virtual CharacterId GetCharacterId() const = 0;
    virtual CollectableItemType GetItemType() const { return CollectableItemType::Common; }

    virtual std::vector<ItemRequest> GetItemRequests() const = 0;
    virtual std::optional<ItemRequest> GetItemRequest(int itemId) const;
    /// One id for each item that is still to be found.
    virtual std::vector<int> GetItemsList() const;
    virtual bool GenerateAllItemsOnField() const { return false; }
    virtual int TakenCount() const = 0;
    virtual void AddCounter(int itemId) = 0;

    /// How many tournament items the level may hide, and the call that says one was found.
    virtual int GetEventItemsCount() const = 0;
    virtual void AddEventItem() {}

    virtual bool UseAdditionalObstacles() const { return false; }
    virtual bool HasPaidMissclick() const { return true; }
    virtual Combo* GetCombo() { return nullptr; }

    /// `uiIsActive`: the player can search. `popupsActive`, despite its name: no popup interrupts the play.
    virtual void Update(bool uiIsActive, bool popupsActive) = 0;
    /// Records the result and shows it.
    virtual void Complete(bool cheat) = 0;
    /// The player leaves. Finds still count.
    void Deactivate() { _active = false; }
    /// The visit is over: it no longer reports to the screens or listens to them.
    virtual void Destroy() {}

    /// Only a drive raises these.
    Event<> OnNeedComplete;
    Event<> OnNeedPause;
    Event<> OnNeedPlay;

protected:
    static int CountCollected(std::span<const ItemRequest> requests);

    bool _active = true;
};

}  // namespace tuckaway
