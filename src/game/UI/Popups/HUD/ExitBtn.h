#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class Button;

/// The way from a room back to the town. Its mark says that something waits there.
class ExitBtn final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetMark(bool mark) { _mark->SetActive(mark); }

    Event<> OnExitClick;

private:
    void OnCreated() override;

    Ref<Button> _btn;
    Ref<Node> _mark;
};

}  // namespace tuckaway
