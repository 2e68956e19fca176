#pragma once

#include "engine/ui/Cutout.h"

namespace tuckaway {

/// The darkened screen of a lesson, with a hole over what the player is to tap.
class CutoutMaskUI final : public Cutout {
public:
    CutoutMaskUI();
};

}  // namespace tuckaway
