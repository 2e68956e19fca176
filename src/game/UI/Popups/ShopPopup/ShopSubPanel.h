#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/UI/Popups/ShopPopup/ShopItemType.h"

namespace tuckaway {

class Button;
class RectTransform;

/// A page of the shop.
class ShopSubPanel : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows or hides the page.
    virtual void Init(bool show);
    RectTransform& GetRectTransform() const;

    Event<> MoreOfferClick;
    Event<std::string, ShopItemType> OnBuy;

protected:
    /// Once, when the page is first shown.
    virtual void Prepare() {}

private:
    void OnCreated() override;

    Ref<Button> _moreOfferButton;
    bool _prepared = false;
};

/// Tells what each booster does.
class ShopDefaultPage final : public ShopSubPanel {};

/// Tells where gems are earned.
class ShopGemsPage final : public ShopSubPanel {};

}  // namespace tuckaway
