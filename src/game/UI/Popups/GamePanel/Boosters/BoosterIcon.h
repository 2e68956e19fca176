#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/Core/BoosterType.h"

namespace tuckaway {

class Button;
class Image;
class Text;

/// A booster's button. Its badge tells how many the player has or, with none, how a press gets more.
class BoosterIcon final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(BoosterType boosterType, int count, bool tutorialComplete);
    /// Before the booster's lesson there is no count to see.
    void SetCount(int count, bool tutorialComplete);
    void UpdateCooldown(float value);
    void Show(bool needShow);
    void Blink();

    Event<BoosterType> OnClick;

private:
    void OnCreated() override;
    void StopBlinking();

    Ref<Node> _countBadge;
    Ref<Node> _advertBadge;
    Ref<Node> _plusBadge;
    Ref<Button> _btn;
    Ref<Text> _countTxt;
    Ref<Image> _cooldownImage;
    BoosterType _boosterType = BoosterType::Hint;
    Tween _blink;
};

}  // namespace tuckaway
