#pragma once

#include "engine/core/Event.h"
#include "game/Core/BoosterType.h"

namespace tuckaway {

/// One kind of help, for the length of one level.
class IBooster : public Object {
public:
    /// Its button was pressed.
    virtual void Show() = 0;
    /// Pays for one use.
    virtual bool TryUse() = 0;
    virtual bool IsActive() const { return true; }
    virtual void Update() {}
    virtual void ItemCollected() {}
    virtual void Dispose() {}

    /// It was used.
    Event<BoosterType> SendAnalytics;
    /// Its button should blink.
    Event<BoosterType> NeedAnimate;
};

}  // namespace tuckaway
