#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

class IFlipper {
public:
    virtual ~IFlipper() = default;
    virtual void Flip() = 0;
};

/// Mirrors its node while that is left of the world's middle.
class Flipper final : public Component, public IFlipper {
public:
    void Describe(Fields& fields) override;
    void Flip() override;

private:
    void Update() override { Flip(); }

    Vec2 _flippedScale{-1, 1};
};

}  // namespace tuckaway
