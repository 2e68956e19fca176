#pragma once

#include "engine/scene/Component.h"
#include "game/Core/ShopPurchaseData.h"

#include <span>

namespace tuckaway {

class ShopInformerItem;

/// The speech bubble that lists what a milestone pays. It starts hidden.
class DailyQuestGiftRewardPanel final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The tail goes to `position`. An `offsetId` of 1 moves the frame to the right of it, and -1 to the left, to keep
    /// it inside the panel at the ends of the line.
    void Init(std::span<const ShopPurchaseData> datas, Vec2 position, int offsetId);
    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }

private:
    void OnCreated() override { Hide(); }

    std::vector<Ref<ShopInformerItem>> _shopInformerItems;
    Ref<Node> _bubbleTransform;
};

}  // namespace tuckaway
