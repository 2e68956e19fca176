#pragma once

#include "game/UI/Popups/ActionsPopup/ActionPopup.h"

namespace tuckaway {

class Button;

/// Says that what the player asked for needs the network.
class ConnectionLostPopup final : public ActionPopup {
public:
    explicit ConnectionLostPopup(IPopupAnimatable& popupAnimatable) : ActionPopup(popupAnimatable) {}

    void Describe(Fields& fields) override;

    void Show() { Open(); }

private:
    void OnCreated() override;

    Ref<Button> _okBtn;
};

}  // namespace tuckaway
