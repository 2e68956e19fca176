#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/Core/ShopPurchaseData.h"
#include "game/UI/Framework/IPopup.h"

#include <span>

namespace tuckaway {

class ShopInformerItem;

/// A strip that slides in, shows what the player has just received, and slides out again.
class UiInformer final : public Component, public IPopup {
public:
    void Describe(Fields& fields) override;

    /// Both start the slide afresh.
    void Init(std::span<const ShopPurchaseData> datas);
    void Init(const ShopPurchaseData& data) { Init({&data, 1}); }

    void Show() override;
    void Hide() override { Clear(); }
    /// Puts the strip away at once.
    void Clear();

private:
    void OnCreated() override;

    Ref<Node> _hidePoint;
    Ref<Node> _showPoint;
    Ref<Node> _popupTarget;
    float _moveTime = 0;
    float _showTime = 0;
    std::vector<Ref<ShopInformerItem>> _shopInformerItems;
    Sequence _sequence;
};

}  // namespace tuckaway
