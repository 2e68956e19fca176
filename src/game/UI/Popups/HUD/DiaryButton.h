#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class Button;
class Tutorial;

/// Opens the diary, and is marked while a reward waits there. An arrow points out the first one.
class DiaryButton final : public Component {
public:
    explicit DiaryButton(Tutorial& tutorial) : _tutorial(tutorial) {}

    void Describe(Fields& fields) override;

    void Init(bool show, bool mark);
    void OnModelChanged(bool needMark) { _mark->SetActive(needMark); }
    void Hide() { GetNode().SetActive(false); }

    Event<> OnButtonClick;

private:
    void OnCreated() override;

    Tutorial& _tutorial;
    Ref<Button> _button;
    Ref<Node> _mark;
    Ref<Node> _tutorialArrow;
};

}  // namespace tuckaway
