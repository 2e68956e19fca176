/*
 * Drives a car through the points of a route, one frame step at a time. `StartRoute` keeps the
 * inner `Drive` task in a field so that `ResetCar` can cancel it, and raises `RouteEnded` once the
 * drive has run its course.
 */
#include "game/Scenery/Traffic/TownCar.h"

#include "engine/core/Clock.h"
#include "engine/core/Waits.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"
#include "game/Scenery/Draws.h"

namespace tuckaway {

void TownCar::Describe(Fields& fields)
{
    fields("spriteRenderer", _spriteRenderer);
    fields.Optional("doFlip", _doFlip);
}

void TownCar::SetSprite(Sprite sprite)
{
    _spriteRenderer->SetSprite(sprite);
}

void TownCar::LookAt(Vec2 position)
{
    // A target straight above, below or at the car's own place leaves the sprite unflipped.
    _spriteRenderer->SetFlipX(position.x < GetNode().Position().x);
}

void TownCar::ResetCar()
{
    _drive.Cancel();
}

Task<> TownCar::StartRoute(Route route)
{
    _drive = Drive(std::move(route));
    co_await _drive;
    RouteEnded.Raise(this);
}

Task<> TownCar::Drive(Route route)
{
    Node& car = GetNode();
    for (const Ref<Node>& point : route.points) {
        const Vec2 target = point->Position();
        if (_doFlip) {
            LookAt(target);
        }
        // Drawn once per leg, so the speed holds between two points. It must be above zero for the
        // leg to end.
        const float speed = DrawFrom(route.speedRange);
        // Tracked here, as a position read back from the node may never quite equal the target.
        Vec2 position = car.Position();
        // Each leg takes at least one frame, even one that starts on its target.
        do {
            co_await NextFrame();
            // Does not overshoot, so the exact comparison below ends the loop: with 0.15 units
            // left and a step of 0.2, the car lands on the target.
            position = MoveTowards(position, target, speed * Clock::DeltaTime());
            car.SetPosition(position);
        } while (position != target);
    }
}

TUCKAWAY_COMPONENT(TownCar);

}  // namespace tuckaway
