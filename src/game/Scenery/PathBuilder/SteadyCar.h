#pragma once

#include "game/Scenery/PathBuilder/PathObject.h"

namespace tuckaway {

/// A vehicle that looks the same whichever way it goes.
class SteadyCar final : public PathObject {
public:
    void Rotate(float) override {}
};

}  // namespace tuckaway
