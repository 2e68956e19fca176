#pragma once

#include "engine/scene/Node.h"

namespace tuckaway {

class Fields;

/// A behaviour on a node. It takes its services in its constructor, names its authored fields in `Describe`, and
/// is made known to content by `TUCKAWAY_COMPONENT` in its source file (see "engine/scene/Authoring.h").
///
/// What a step throws is logged, and the game goes on.
class Component : public Object {
public:
    /// Not yet in the constructor.
    Node& GetNode() const { return *_node; }
    Scene& GetScene() const { return _node->GetScene(); }

    /// Its own flag; content sets it with `enabled`.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _working; }

    virtual void Describe(Fields&) {}

protected:
    /// For the engine's own components: as `OnCreated`, but for the whole scene or template before the first of those.
    virtual void OnBuilt() {}
    /// Once, active or not, when the fields and services of its whole scene or template are filled. Parents come
    /// before their children, and all are created before any is enabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, at the start of the first frame in which it is enabled.
    virtual void OnFirstFrame() {}
    /// Every frame while it is enabled. An override does not call these two, which take it off the list.
    virtual void Update() { _updates = false; }
    /// After the frame's updates, tweens and tasks.
    virtual void LateUpdate() { _updatesLate = false; }
    virtual void OnDisabled() {}
    /// All that is destroyed along with it still exists.
    virtual void OnDestroyed() {}

    /// Its node or an ancestor was given another parent.
    virtual void OnParentChanged() {}
    /// A child of its node was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class SceneBuilder;
    friend class SceneManager;

    void UpdateActivity();

    Node* _node = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _working = false;
    bool _started = false;
    bool _destroyed = false;
    bool _updates = true;
    bool _updatesLate = true;
};

}  // namespace tuckaway
