#pragma once

#include "game/Scenery/Traffic/Transport.h"

namespace tuckaway {

/// A cabin on a cable.
class Funicular final : public Transport {
public:
    void Init(Sprite sprite, bool direction, bool animated) override;
};

}  // namespace tuckaway
