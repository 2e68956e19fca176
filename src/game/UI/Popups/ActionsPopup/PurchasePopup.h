#pragma once

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/UI/Popups/ActionsPopup/ActionPopup.h"

#include <utility>

namespace tuckaway {

class Button;
class Image;
class Text;

/// Asks whether to buy a thing. Each showing is answered exactly once; being hidden counts as no.
class PurchasePopup final : public ActionPopup {
public:
    explicit PurchasePopup(IPopupAnimatable& popupAnimatable) : ActionPopup(popupAnimatable) {}

    void Describe(Fields& fields) override;

    void Show(int price, Sprite sprite, std::pair<bool, bool> flips, bool tutorial, std::function<void(bool)> callback);
    void Hide() override { Finish(false); }
    Node& UiWindowTransform() const { return *_uiWindow; }

private:
    void OnCreated() override;
    void Blink();
    void Finish(bool confirmed);

    Ref<Button> _confirmBtn;
    Ref<Button> _cancelBtn;
    Ref<Text> _priceTxt;
    Ref<Image> _itemImage;
    Ref<Node> _uiWindow;
    std::function<void(bool)> _confirmCallback;
    Tween _blink;
};

}  // namespace tuckaway
