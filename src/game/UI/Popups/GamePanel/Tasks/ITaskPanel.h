#pragma once

#include "engine/core/Math.h"
#include "game/Core/ItemRequest.h"

#include <vector>

namespace tuckaway {

class Node;

/// What the task bar shows in one kind of level.
class ITaskPanel {
public:
    virtual ~ITaskPanel() = default;

    virtual void Init(const std::vector<ItemRequest>& requests, bool isTournament, int tournamentItemType) = 0;
    /// At the find; the numbers change when the item lands. `item` may be null.
    virtual void CounterUpdated(const ItemRequest* item, float collectedCount) = 0;
    virtual void UpdateGamePanelTime(int time, int fullTime) = 0;
    /// Where a tapped item flies.
    virtual Node& GetTaskTransform(int itemId) = 0;
    /// Where an item that the magnet pulled flies.
    virtual Vec2 GetTaskPosition(int itemId) = 0;
    /// When the bar starts to slide in, and when it has slid away.
    virtual void OnShowPanel(bool show) = 0;
    virtual void ComboUpdate(float count, int nextCount) = 0;
    virtual Vec2 GetComboCounterPosition() const = 0;
};

}  // namespace tuckaway
