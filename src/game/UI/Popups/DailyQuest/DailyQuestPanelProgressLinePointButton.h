#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class Button;

/// What a finger presses to look into a milestone's gift.
class DailyQuestPanelProgressLinePointButton final : public Component {
public:
    void Describe(Fields& fields) override;

    Event<> OnEnter;

private:
    void OnFirstFrame() override;

    Ref<Button> _button;
};

}  // namespace tuckaway
