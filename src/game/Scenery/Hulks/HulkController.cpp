/*
 * Runs a loop from creation on that passes the arm and torso values to the animator each frame and
 * compares the node's x with that of the frame before. Sideways movement makes `Face` start a
 * short scale tween towards that side. Triggers come from callers and do not depend on the loop.
 */
#include "game/Scenery/Hulks/HulkController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"
#include "game/Scenery/Hulks/HulkAnimatorInfo.h"

namespace tuckaway {

namespace {

// A smaller change of x in a frame counts as standing still, so rounding noise does not turn the
// figure.
constexpr float SmallestStep = 1e-5f;

}  // namespace

void HulkController::Describe(Fields& fields)
{
    fields("animator", _animator);
    fields.Optional("armBackWeight", _armBackWeight);
    fields.Optional("armFrontWeight", _armFrontWeight);
    fields.Optional("torsoBendValue", _torsoBendValue);
    fields.Optional("flipDuration", _flipDuration);
}

void HulkController::ChangeAnimationTrigger(const std::string& newTrigger)
{
    if (newTrigger != _currentTrigger) {
        _animator->ResetTrigger(std::exchange(_currentTrigger, newTrigger));
        _animator->SetTrigger(newTrigger);
    }
}

void HulkController::ChangeLookDirection()
{
    GetNode().SetLocalScale({-GetNode().LocalScale().x, 1});
}

Task<> HulkController::Run()
{
    while (true) {
        const float previousX = GetNode().Position().x;
        co_await NextFrame();
        ApplyPosture();
        // Going from x 2 to 1.9 gives 0.1 leftwards and so scale 1, the unmirrored figure; going
        // right gives -1.
        if (const float leftwards = previousX - GetNode().Position().x; std::abs(leftwards) > SmallestStep) {
            Face(leftwards > 0 ? 1 : -1);
        }
    }
}

void HulkController::ApplyPosture()
{
    // Only the sign of the bend goes into the weight: 0.3 gives 1, and 0 switches the layer off.
    // The amount travels separately as `TorsoBendValue`.
    const float torsoWeight = _torsoBendValue == 0 ? 0 : std::copysign(1.0f, _torsoBendValue);
    _animator->SetLayerWeight(HulkAnimatorInfo::ArmBackLayer, _armBackWeight);
    _animator->SetLayerWeight(HulkAnimatorInfo::ArmFrontLayer, _armFrontWeight);
    _animator->SetLayerWeight(HulkAnimatorInfo::TorsoLayer, torsoWeight);
    _animator->SetFloat(HulkAnimatorInfo::TorsoBendValue, _torsoBendValue);
}

void HulkController::Face(float scaleX)
{
    // During a flip the scale is somewhere between the two sides, so the flip's goal is compared
    // instead. Otherwise the tween would be killed and restarted every frame.
    if (scaleX != (_flip.IsActive() ? _flipTarget : GetNode().LocalScale().x)) {
        _flip.Kill();
        _flipTarget = scaleX;
        _flip = TweenScale(GetNode(), Vec2{scaleX, 1}, _flipDuration).SetEase(Ease::InOutSine);
    }
}

TUCKAWAY_COMPONENT(HulkController);

}  // namespace tuckaway
