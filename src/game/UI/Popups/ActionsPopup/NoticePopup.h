#pragma once

#include "game/UI/Popups/ActionsPopup/ActionPopup.h"

namespace tuckaway {

class Button;

/// A popup that only tells the player something: its one button closes it.
class NoticePopup : public ActionPopup {
public:
    explicit NoticePopup(IPopupAnimatable& popupAnimatable) : ActionPopup(popupAnimatable) {}

    void Describe(Fields& fields) override;

    void Show() { Open(); }

private:
    void OnCreated() override;

    Ref<Button> _okBtn;
};

}  // namespace tuckaway
