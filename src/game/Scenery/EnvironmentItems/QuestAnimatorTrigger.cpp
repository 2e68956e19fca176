/*
 * Sets the configured trigger on each call and keeps no position of its own. Without an animator
 * or a trigger name the call does nothing.
 */
#include "game/Scenery/EnvironmentItems/QuestAnimatorTrigger.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void QuestAnimatorTrigger::Describe(Fields& fields)
{
    fields.Optional("animator", _animator);
    fields.Optional("triggerName", _triggerName);
}

void QuestAnimatorTrigger::PlayNext()
{
    if (_animator && !_triggerName.empty()) {
        _animator->SetTrigger(_triggerName);
    }
}

TUCKAWAY_COMPONENT(QuestAnimatorTrigger);

}  // namespace tuckaway
