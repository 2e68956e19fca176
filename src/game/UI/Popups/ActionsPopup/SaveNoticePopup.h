#pragma once

#include "game/UI/Popups/ActionsPopup/ActionPopup.h"

namespace tuckaway {

class Button;

/// Tells the player that the saved game lost some progress, or that it cannot be saved at present. The game goes on
/// either way, so the one answer closes it.
class SaveNoticePopup final : public ActionPopup {
public:
    explicit SaveNoticePopup(IPopupAnimatable& popupAnimatable) : ActionPopup(popupAnimatable) {}

    void Describe(Fields& fields) override;

    void Show() { Open(); }

private:
    void OnCreated() override;

    Ref<Button> _okBtn;
};

}  // namespace tuckaway
