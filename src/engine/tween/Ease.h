#pragma once

#include "engine/core/Enum.h"

namespace tuckaway {

TUCKAWAY_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
              InBack, OutBack, InOutBack, OutElastic, OutBounce);

/// Takes 0 to 0 and 1 to 1; the back and elastic eases overshoot on the way.
float Evaluate(Ease ease, float t);

}  // namespace tuckaway
