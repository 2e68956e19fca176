/*
 * Lets other code change a character's look as a whole: one colour for all body parts, or one
 * sprite on all joints.
 */
#include "game/Scenery/CharacterStylization/CharacterJoints.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void CharacterJoints::Describe(Fields& fields)
{
    fields("jointSprite", _jointSprite);
    fields("bodyParts", _bodyParts);
    // `JointNames` and `_joints` share an index, so both must keep the same order.
    for (std::size_t i = 0; i < _joints.size(); ++i) {
        fields(JointNames[i], _joints[i]);
    }
}

void CharacterJoints::PaintSkin(Color color)
{
    for (const Ref<SpriteRenderer>& part : _bodyParts) {
        part->SetColor(color);
    }
}

void CharacterJoints::ShowOnAllJoints(Sprite sprite)
{
    for (const Ref<SpriteRenderer>& joint : _joints) {
        joint->SetSprite(sprite);
    }
}

TUCKAWAY_COMPONENT(CharacterJoints);

}  // namespace tuckaway
