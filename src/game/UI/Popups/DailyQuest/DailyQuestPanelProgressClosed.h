#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class Button;

/// A cover that stands in for the milestone line while it is locked.
class DailyQuestPanelProgressClosed : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(bool needShow) { GetNode().SetActive(needShow); }

    Event<> OnClick;

private:
    void OnCreated() override;

    Ref<Button> _button;
};

}  // namespace tuckaway
