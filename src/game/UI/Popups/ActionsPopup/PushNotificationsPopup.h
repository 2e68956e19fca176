/*
 * Declares a popup that displays a reward count and raises OnAllow on consent.
 */
#pragma once

#include "game/UI/Popups/ActionsPopup/ActionPopup.h"

namespace tuckaway {

class Button;
class Text;

/// Offers hints for allowing notifications.
class PushNotificationsPopup final : public ActionPopup {
public:
    explicit PushNotificationsPopup(IPopupAnimatable& popupAnimatable) : ActionPopup(popupAnimatable) {}

    void Describe(Fields& fields) override;

    // The count is only displayed; the host must grant the same number.
    void Show(int count);

    Event<> OnAllow;

private:
    void OnCreated() override;

    Ref<Button> _allowBtn;
    Ref<Button> _cancelBtn;
    Ref<Text> _countTxt;
};

}  // namespace tuckaway
