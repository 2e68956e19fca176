#pragma once

#include "game/UI/Popups/ActionsPopup/ActionPopup.h"

namespace tuckaway {

class Button;

/// Asks whether to leave the game. It comes with no animation.
class ExitPopup final : public ActionPopup {
public:
    explicit ExitPopup(IPopupAnimatable& popupAnimatable) : ActionPopup(popupAnimatable) {}

    void Describe(Fields& fields) override;

    void Show() { GetNode().SetActive(true); }

    Event<> OnExit;

private:
    void OnCreated() override;

    Ref<Button> _exitBtn;
    Ref<Button> _cancelBtn;
};

}  // namespace tuckaway
