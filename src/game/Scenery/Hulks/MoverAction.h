#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Node.h"

namespace tuckaway {

class Fields;

TUCKAWAY_ENUM(MoverActionType, Move, Turn, Delay, Custom);
TUCKAWAY_ENUM(MoverActionTurnSide, Left, Right, Up, Down);

/// One step of a `Mover`'s list.
struct MoverAction {
    MoverActionType ActionType = MoverActionType::Move;
    Ref<Node> MovePointTransform;
    float Delay = 0;
    MoverActionTurnSide Side = MoverActionTurnSide::Left;
    std::string CustomValue;
    float CustomDelay = 0;
    /// The mover fills it in.
    float Speed = 0;

    void Describe(Fields& fields);
};

}  // namespace tuckaway
