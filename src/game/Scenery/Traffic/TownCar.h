#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/Scenery/Traffic/Route.h"

namespace tuckaway {

class SpriteRenderer;

class ITransportable {
public:
    virtual ~ITransportable() = default;
    virtual void SetSprite(Sprite sprite) = 0;
    virtual Task<> StartRoute(Route route) = 0;
};

/// A pooled car that drives a `Route` from point to point, each leg at a speed of its own.
class TownCar final : public Component, public ITransportable {
public:
    Event<TownCar*> RouteEnded;

    void Describe(Fields& fields) override;

    void SetSprite(Sprite sprite) override;
    Task<> StartRoute(Route route) override;
    void LookAt(Vec2 position);
    /// Ends the drive without `RouteEnded`. Going back to the pool does it too.
    void ResetCar();

private:
    void OnDisabled() override { ResetCar(); }
    Task<> Drive(Route route);

    Ref<SpriteRenderer> _spriteRenderer;
    bool _doFlip = false;
    Task<> _drive;
};

}  // namespace tuckaway
