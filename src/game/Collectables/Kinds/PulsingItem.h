#pragma once

#include "engine/tween/Tween.h"
#include "game/Collectables/CollectableItem.h"

namespace tuckaway {

/// A still item that swells and shrinks while the compass points at it.
class PulsingItem : public CollectableItem {
public:
    void Blink(bool needBlink) override;
    bool InBlink() const override { return _blinking; }
    void ResetItem() override;

protected:
    bool _blinking = false;
    Tween _pulse;
};

}  // namespace tuckaway
