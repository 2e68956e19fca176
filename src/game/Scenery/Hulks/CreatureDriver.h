#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

/// A creature that a level tells, as it starts, how much of the map is open.
class CreatureDriver : public Component {
public:
    virtual void CheckLimits(const Rect& /*bounds*/) {}
};

}  // namespace tuckaway
