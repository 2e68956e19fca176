/*
 * Derives the answers about single items and open finds from GetItemRequests, so a mode that
 * overrides that list gets matching defaults.
 */
#include "game/Levels/LevelBehaviours/ILevelBehaviour.h"

#include <algorithm>

namespace tuckaway {

std::optional<ItemRequest> ILevelBehaviour::GetItemRequest(int itemId) const
{
    const std::vector<ItemRequest> requests = GetItemRequests();
    // With duplicate ids the first request wins.
    const auto request = std::ranges::find(requests, itemId, &ItemRequest::ItemId);
    return request == requests.end() ? std::nullopt : std::optional(*request);
}

std::vector<int> ILevelBehaviour::GetItemsList() const
{
    std::vector<int> items;
    for (const ItemRequest& request : GetItemRequests()) {
        // A request for 5 with 2 found adds its id three times. The clamp matters because a
        // negative count would turn into a huge unsigned one.
        items.insert(items.end(), std::max(0, request.NeedCount - request.CollectCount), request.ItemId);
    }
    return items;
}

int ILevelBehaviour::CountCollected(std::span<const ItemRequest> requests)
{
    int collected = 0;
    for (const ItemRequest& request : requests) {
        collected += request.CollectCount;
    }
    return collected;
}

}  // namespace tuckaway
