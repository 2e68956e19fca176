#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

/// Has a decoration play its next animation at each tick of the timer on its node. An item does that for itself.
class TrickCue final : public Component {
private:
    void OnCreated() override;
};

}  // namespace tuckaway
