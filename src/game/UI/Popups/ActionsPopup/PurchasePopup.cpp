/*
 * Asks one question and delivers one answer through a stored callback. Show stores it; the confirm
 * button, the cancel button and Hide all end in Finish, which empties it before calling.
 */
#include "game/UI/Popups/ActionsPopup/PurchasePopup.h"

#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tuckaway {

void PurchasePopup::Describe(Fields& fields)
{
    fields("_confirmBtn", _confirmBtn);
    fields("_cancelBtn", _cancelBtn);
    fields("_priceTxt", _priceTxt);
    fields("_itemImage", _itemImage);
    fields("_uiWindow", _uiWindow);
}

void PurchasePopup::Show(int price, Sprite sprite, std::pair<bool, bool> flips, bool tutorial,
                         std::function<void(bool)> callback)
{
    // Replaces any callback still stored. ActionsPanel hides the popups first, so an earlier
    // question has been answered by then.
    _confirmCallback = std::move(callback);
    _priceTxt->SetText(fmt::format("x{}", price));
    _itemImage->SetSprite(sprite);
    // A scale of -1 mirrors the picture: flips of {true, false} give {-1, 1}.
    _itemImage->GetNode().SetLocalScale({flips.first ? -1.f : 1.f, flips.second ? -1.f : 1.f});
    _cancelBtn->GetNode().SetActive(!tutorial);
    if (tutorial) {
        Blink();
    }
    Open();
}

void PurchasePopup::OnCreated()
{
    _confirmBtn->Clicked.Subscribe(this, [this] { Finish(true); });
    _cancelBtn->Clicked.Subscribe(this, [this] {
        // Answers before asking the host to close. The host then calls Hide, which finds no
        // callback left.
        Finish(false);
        OnClose.Raise();
    });
}

void PurchasePopup::Blink()
{
    Node& button = _confirmBtn->GetNode();
    button.SetLocalScale({1.2f, 0.96f});
    _blink = TweenScale(button, Vec2{1, 1.04f}, 0.3f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void PurchasePopup::Finish(bool confirmed)
{
    // Names the base on purpose: this class's Hide calls Finish, so a plain Hide would recurse
    // without end.
    ActionPopup::Hide();
    _blink.Kill();
    // The blink can stop at any size, so the button is put back for the next showing.
    _confirmBtn->GetNode().SetLocalScale(1);
    // Last, since whoever is answered may ask again at once.
    if (const auto callback = std::exchange(_confirmCallback, nullptr)) {
        callback(confirmed);
    }
}

TUCKAWAY_COMPONENT(PurchasePopup);

}  // namespace tuckaway
