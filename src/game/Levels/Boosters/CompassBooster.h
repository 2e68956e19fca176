#pragma once

#include "engine/core/Ref.h"
#include "game/Levels/Boosters/BaseBooster.h"

namespace tuckaway {

class ActionsPanel;
class GameConfiguration;
class ICollectable;
class ShopPanel;

/// For a while, a needle points at the item nearest to it, and that item pulses.
class CompassBooster final : public BaseBooster {
public:
    CompassBooster(const Services& services, const GameConfiguration& gameConfig);

    void Show() override;
    bool IsActive() const override { return _active; }
    void Update() override;
    /// Takes a running compass off the game panel, which outlives the level.
    void Dispose() override;

private:
    bool IsPaused() const;
    void PointAtNearestItem();
    void Stop();

    const GameConfiguration& _gameConfig;
    const ShopPanel& _shopPanel;
    const ActionsPanel& _actionsPanel;
    bool _active = false;
    /// Seconds left.
    float _endTime = 0;
    Ref<ICollectable> _blinkItem;
};

}  // namespace tuckaway
