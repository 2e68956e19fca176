/*
 * Works out whether a component is active from its own flag, its node and its stage of life, and
 * calls its hooks only when that changes.
 */
#include "engine/scene/Component.h"

#include "engine/core/Guarded.h"
#include "engine/scene/SceneManager.h"

namespace tuckaway {

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    UpdateActivity();
}

void Component::UpdateActivity()
{
    const bool working = _created && !_destroyed && _enabled && _node->IsActiveInHierarchy();
    // The new state is stored before the hook runs, so a hook that leads back here finds it in
    // place.
    if (std::exchange(_working, working) == working) {
        return;
    }
    if (working && !_started) {
        GetScene().Manager().StartLater(*this);
    }
    Guarded([&] { working ? OnEnabled() : OnDisabled(); });
}

}  // namespace tuckaway
