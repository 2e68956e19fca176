#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

/// Marks a node; it has no behaviour.
class TownTreeConstructor final : public Component {};

}  // namespace tuckaway
