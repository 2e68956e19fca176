#pragma once

#include "game/Scenery/Traffic/Transport.h"

namespace tuckaway {

/// A road vehicle. Only one that has smoke can be told to keep still.
class Car final : public Transport {
public:
    void Describe(Fields& fields) override;
    void Init(Sprite sprite, bool direction, bool animated) override;

private:
    Ref<Node> _smoke;
};

}  // namespace tuckaway
