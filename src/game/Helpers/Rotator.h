#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

class IRotatable {
public:
    virtual ~IRotatable() = default;
    virtual void Rotate(float angle) = 0;
};

/// Turns its node on by so many degrees, when its owner asks.
class Rotator final : public Component, public IRotatable {
public:
    void Rotate(float angle) override;
};

}  // namespace tuckaway
