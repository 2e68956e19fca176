#pragma once

#include "game/Levels/Boosters/BaseBooster.h"

namespace tuckaway {

/// Collects the three items nearest to the camera. It is their find sequence that calls `TryUse`.
class MagnetBooster final : public BaseBooster {
public:
    explicit MagnetBooster(const Services& services) : BaseBooster(services, BoosterType::Magnet) {}

    void Show() override;
    bool TryUse() override;

private:
    bool _free = false;
};

}  // namespace tuckaway
