#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <array>

namespace tuckaway {

class SpriteRenderer;

/// An authoring aid: the nineteen renderers of a fully jointed figure.
class CharacterJoints final : public Component {
public:
    void Describe(Fields& fields) override;

    void PaintSkin(Color color);
    /// Shows a marker in place of every piece.
    void DrawJoints() { ShowOnAllJoints(_jointSprite); }
    void ClearJoints() { ShowOnAllJoints({}); }

private:
    static constexpr std::array JointNames{"face",       "headFront",  "headBack",  "headAccessory", "earFront",
                                           "bellyTop",   "bellyFront", "bellyBack", "armFront",      "wristFront",
                                           "handFront",  "armBack",    "wristBack", "handBack",      "hips",
                                           "thighFront", "shinFront",  "thighBack", "shinBack"};

    void ShowOnAllJoints(Sprite sprite);

    Sprite _jointSprite;
    std::vector<Ref<SpriteRenderer>> _bodyParts;
    std::array<Ref<SpriteRenderer>, JointNames.size()> _joints;
};

}  // namespace tuckaway
