#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tuckaway {

class Button;
class Text;

TUCKAWAY_ENUM(HudCounterType, Energy, Coins, Gems);

/// A number that counts to each new value, in green on the way up and in red on the way down, with an add button.
class HudCounter : public Component {
public:
    void Describe(Fields& fields) override;

    /// With `fast` it jumps there.
    virtual void UpdateCounter(float newValue, bool fast);
    /// What flying particles aim at.
    Node& RootTransform() const { return *_point; }

    Event<HudCounterType> OnAddClick;

protected:
    void OnCreated() override;

    Ref<Text> _countTxt;

private:
    Ref<Button> _addBtn;
    HudCounterType _counterType = HudCounterType::Energy;
    Color DefaultColor;
    Color UpColor{0, 1, 0, 1};
    Color DownColor{1, 0, 0, 1};
    Ref<Node> _point;
    Tween _tweener;
    float _currValue = 0;
};

}  // namespace tuckaway
