#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/Core/BoosterType.h"

namespace tuckaway {

class Button;
class Text;

/// The card that introduces a booster.
class TutorialHintBoosterPopup final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(BoosterType boosterType);
    void Hide();

    /// The player closed it.
    Event<> OnHide;

private:
    void OnCreated() override;

    Ref<Button> _btn;
    Ref<Text> _boosterName;
    Ref<Text> _boosterDescriptoin;
    Ref<Node> _hintPicture;
    Ref<Node> _compassPicture;
    Ref<Node> _magnetPicture;
};

}  // namespace tuckaway
