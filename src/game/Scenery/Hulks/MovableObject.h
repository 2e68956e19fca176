#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/Scenery/Hulks/MoverAction.h"

namespace tuckaway {

class IMovable {
public:
    virtual ~IMovable() = default;

    virtual Task<> Move(MoverAction action) = 0;
    virtual Task<> Custom(MoverAction action) = 0;
    virtual Task<> Delay(MoverAction action) = 0;
    virtual void Turn(const MoverAction& action) = 0;
};

/// What a `Mover` moves. It knows how to go straight and how to wait; the rest is up to each kind.
class MovableObject : public Component, public IMovable {
public:
    Task<> Move(MoverAction action) override;
    Task<> Delay(MoverAction action) override;
};

}  // namespace tuckaway
