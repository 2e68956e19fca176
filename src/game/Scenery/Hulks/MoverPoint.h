#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class SpriteRenderer;
class Text;

/// An authoring aid: marks and labels a point that a `Mover` goes to.
class MoverPoint final : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateLabel();

private:
    void OnFirstFrame() override;

    Ref<SpriteRenderer> _sprite;
    Color _color;
    Ref<Text> _text;
    std::string _label;
};

}  // namespace tuckaway
