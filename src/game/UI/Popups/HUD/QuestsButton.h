#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class Button;
class QuestsModel;
class Text;
class Tutorial;

/// Opens the drives, and counts those that want attention.
class QuestsButton final : public Component {
public:
    QuestsButton(QuestsModel& questsModel, Tutorial& tutorial) : _questsModel(questsModel), _tutorial(tutorial) {}

    void Describe(Fields& fields) override;

    /// Without `unlocked` it has neither counter nor arrow.
    void Init(bool localShow, bool unlocked);

    Event<> OnButtonClick;

private:
    void OnCreated() override;
    void OnClick();
    void UpdateCounter();

    QuestsModel& _questsModel;
    Tutorial& _tutorial;

    Ref<Button> _button;
    Ref<Node> _locker;
    Ref<Node> _counter;
    Ref<Text> _counterText;
    Ref<Node> _tutorialArrow;
    bool _unlocked = false;
};

}  // namespace tuckaway
