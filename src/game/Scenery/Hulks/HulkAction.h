#pragma once

#include "engine/data/Fields.h"

namespace tuckaway {

TUCKAWAY_ENUM(HulkActivityType, Movement, Action);
TUCKAWAY_ENUM(HulkMovementType, Walk, Wait, Turn);
TUCKAWAY_ENUM(HulkActionType, Jump, Brush);

/// One step of what a person of the crowd does.
struct HulkAction {
    HulkActivityType activityType = HulkActivityType::Movement;
    HulkMovementType movementType = HulkMovementType::Walk;
    HulkActionType actionType = HulkActionType::Jump;
    /// Of a wait, in seconds.
    float duration = 1;
    /// Where a walk ends; 0 is the place the person started from.
    int targetWaypoint = 1;
    /// Of a jump or a sweep; 0 or less is for ever.
    int repetitions = 1;

    void Describe(Fields& fields)
    {
        fields.Optional("activityType", activityType);
        fields.Optional("movementType", movementType);
        fields.Optional("actionType", actionType);
        fields.Optional("duration", duration);
        fields.Optional("targetWaypoint", targetWaypoint);
        fields.Optional("repetitions", repetitions);
    }
};

}  // namespace tuckaway
