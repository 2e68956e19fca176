/*
 * Dresses a nest and its eggs at random, and makes the eggs jump when the animation passes the
 * mark "Jump", whose argument is the duration. The animator decides how many eggs show, but every
 * egg is dressed and jumps.
 */
#include "game/Collectables/Kinds/CollectableNest.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Authoring.h"
#include "game/Collectables/Kinds/Egg.h"
#include "game/Helpers/Utils.h"

namespace tuckaway {

void CollectableNest::Describe(Fields& fields)
{
    ActingItem::Describe(fields);
    fields("nestTransform", nestTransform);
    fields("eggs", eggs);
    fields("eggsSprites", eggsSprites);
    fields.Optional("nestScaleRange", nestScaleRange);
    fields.Optional("eggScaleRange", eggScaleRange);
    fields.Optional("jumpPowerRange", jumpPowerRange);
    fields.Optional("rotationRange", rotationRange);
}

void CollectableNest::Jump(float duration)
{
    for (const Ref<Egg>& egg : eggs) {
        const float power = Random::Range(jumpPowerRange.x, jumpPowerRange.y);
        // The duration is shared, so the eggs land together though each has its own height and
        // turn, by default from -90 to 90 degrees.
        egg->Jump(duration, power, Random::Range(-rotationRange, rotationRange));
    }
}

void CollectableNest::ChooseLook(const ItemSetup&)
{
    GetNode().SetLocalScale(Random::Range(nestScaleRange.x, nestScaleRange.y));
    // The + 1 lets the full number of eggs come up.
    animator->SetInteger("Number", Random::Range(0, static_cast<int>(eggs.size()) + 1));
    for (const Ref<Egg>& egg : eggs) {
        egg->ChangeSprite(Utils::GetRandomItemFrom(eggsSprites));
        // Undoes the turn left by earlier jumps.
        egg->Rotate(0);
        // Must come before Flip, since setting a uniform scale would wipe out the mirroring.
        egg->Scale(Random::Range(eggScaleRange.x, eggScaleRange.y));
        if (Random::Chance(0.5f)) {
            egg->Flip();
        }
    }
    MaybeMirror(*nestTransform);
}

void CollectableNest::OnMark(const std::string& name, float argument)
{
    if (name == "Jump") {
        Jump(argument);
    }
}

TUCKAWAY_COMPONENT(CollectableNest);

}  // namespace tuckaway
