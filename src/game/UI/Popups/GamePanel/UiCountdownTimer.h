#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

class UiCountDownElement;

/// The big digits of a daily task's last seconds. A digit lasts longer than a second, so two take turns.
class UiCountdownTimer final : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowCountdownNumber(int number);

private:
    Ref<UiCountDownElement> countDownElement1;
    Ref<UiCountDownElement> countDownElement2;
};

}  // namespace tuckaway
