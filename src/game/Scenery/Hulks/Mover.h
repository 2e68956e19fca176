/*
 * Declares a component that holds a list of actions with the nodes and object they concern. Its
 * coroutine for a single action takes that action by value, so a suspended call keeps its own
 * copy.
 */
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/Scenery/Hulks/MoverAction.h"

namespace tuckaway {

class MovableObject;

/// Takes a `MovableObject` through a list of actions.
class Mover final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    Task<> Run();
    Task<> Perform(MoverAction action);

    std::vector<MoverAction> _actions;
    Ref<Node> _movePoints;
    Ref<MovableObject> _slave;
    bool _repeat = true;
    float _speed = 1;
};

}  // namespace tuckaway
