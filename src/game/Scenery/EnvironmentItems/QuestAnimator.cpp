/*
 * Steps through the listed states and wraps round at the end.
 */
#include "game/Scenery/EnvironmentItems/QuestAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void QuestAnimator::Describe(Fields& fields)
{
    fields.Optional("animator", _animator);
    fields.Optional("idleAnimationName", _idleAnimationName);
    fields.Optional("animatorStates", _animatorStates);
    // Only a list that is given but empty is an error; without one, `PlayNext` does nothing.
    if (fields.Has("animatorStates") && _animatorStates.empty()) {
        fields.Fail("animatorStates", "needs at least one state");
    }
}

void QuestAnimator::PlayNext()
{
    if (_animator && !_animatorStates.empty()) {
        _animator->Play(_animatorStates[_currentStateIndex]);
        // Three states play as 0, 1, 2, 0.
        _currentStateIndex = (_currentStateIndex + 1) % _animatorStates.size();
    }
}

TUCKAWAY_COMPONENT(QuestAnimator);

}  // namespace tuckaway
