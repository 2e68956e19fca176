#pragma once

#include "engine/core/Ambient.h"

namespace tuckaway {

class TweenPlayer final : public Ambient<TweenPlayer> {
public:
    void Advance() {}
};

}  // namespace tuckaway
