/*
 * Alternates between a countdown and a flight for one landing place. `Wait` counts down and asks
 * for a bird through an event; the owner answers with `CreatePigeonVisual`, which builds the whole
 * flight as one sequence. When that completes, a second event asks the owner to call
 * `DestroyPigeonVisual`, which begins the next countdown. The object itself neither makes nor
 * pools birds.
 */
#include "game/Scenery/Traffic/PigeonController.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/Scenery/Traffic/PigeonVisual.h"

namespace tuckaway {

namespace {

constexpr float MinDelay = 2;
constexpr float MaxDelay = 20;
constexpr float Radius = 50;
constexpr float FlyDuration = 10;
/// A whole number of units above the landing place, drawn from one up to one below the limit.
constexpr int MinHeight = 1;
constexpr int HeightLimit = 4;
constexpr float SecondsPerUnitClimbed = 0.5f;

}  // namespace

PigeonController::PigeonController(Vec2 landingPlace) : _landingPlace(landingPlace)
{
    StartWaiting();
}

void PigeonController::Wait()
{
    if (!_isWaiting) {
        return;
    }
    _waitTime -= Clock::DeltaTime();
    if (_waitTime <= 0) {
        // Cleared before the event, so that the request goes out once per wait and the countdown
        // rests during the flight.
        _isWaiting = false;
        NeedSpawnPigeon.Raise(this);
    }
}

void PigeonController::CreatePigeonVisual(PigeonVisual& visual)
{
    _pigeonVisual = visual;
    const Vec2 start = DrawFarPoint();
    // Drawn apart from the start, so the bird may leave on the side it came from.
    const Vec2 finish = DrawFarPoint();
    const float rest = Random::Range(MinDelay, MaxDelay);

    Node& bird = visual.GetNode();
    bird.SetPosition(start);
    visual.SetAnimation(MovingCharTrigger::Move);
    visual.SetDirection(start.x < _landingPlace.x);

    // The bird flies level until it is over the landing place, then drops straight down. From 50
    // units to the left and 3 up, that is 10 seconds level and 1.5 down. It leaves the same way in
    // reverse, up and then out.
    _path = Sequence(*this)
                .Append(TweenMove(bird, {_landingPlace.x, start.y}, FlyDuration))
                .Append(TweenMove(bird, _landingPlace, ClimbDuration(start)))
                .AppendCallback([this] { _pigeonVisual->SetAnimation(MovingCharTrigger::Idle); })
                .AppendInterval(rest)
                .AppendCallback([this, finish] {
                    // `finish` is captured by value, since this runs long after the method has
                    // returned.
                    _pigeonVisual->SetDirection(_landingPlace.x < finish.x);
                    _pigeonVisual->SetAnimation(MovingCharTrigger::Move);
                })
                .Append(TweenMove(bird, {_landingPlace.x, finish.y}, ClimbDuration(finish)))
                .Append(TweenMove(bird, finish, rest + FlyDuration));
    _path.OnComplete(this, [this] { NeedDespawnPigeon.Raise(this); });
}

Ref<PigeonVisual> PigeonController::DestroyPigeonVisual()
{
    // The sequence's callbacks use `_pigeonVisual`, so it is killed before the bird is given up.
    _path.Kill();
    StartWaiting();
    return std::exchange(_pigeonVisual, nullptr);
}

void PigeonController::StartWaiting()
{
    _waitTime = Random::Range(MinDelay, MaxDelay);
    _isWaiting = true;
}

Vec2 PigeonController::DrawFarPoint() const
{
    const auto height = static_cast<float>(Random::Range(MinHeight, HeightLimit));
    // Either side is about equally likely, 50 units out and 1 to 3 units up.
    return _landingPlace + Vec2{Random::Value() > 0.5f ? Radius : -Radius, height};
}

float PigeonController::ClimbDuration(Vec2 farPoint) const
{
    // Depends on height alone: 1 to 3 units take 0.5 to 1.5 seconds. It serves the descent and the
    // climb alike.
    return (farPoint.y - _landingPlace.y) * SecondsPerUnitClimbed;
}

}  // namespace tuckaway
