/*
 * Runs one flight at a time as a tween sequence on this node. Both kinds of flight start in
 * `Begin`, which resets the picture and makes a fresh sequence, and then add their own update and
 * landing steps. In `Fly` the node leads and the item is placed under it; in `FlyMagnet` the item
 * leads and the node follows. The item is checked on each use, since it can vanish in mid-flight.
 */
#include "game/UI/Effects/FlyingImage.h"

#include "engine/particles/ParticleImage.h"
#include "engine/render/Camera.h"
#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"
#include "game/Collectables/ICollectable.h"
#include "game/Helpers/TweenExtension.h"

namespace tuckaway {

namespace {

constexpr float JumpHeight = 500;

Vec2 ScreenPointOf(const ICollectable& item, const Camera& camera)
{
    return camera.WorldToScreenPoint(item.GetTargetTransform().Position());
}

}  // namespace

void FlyingImage::Describe(Fields& fields)
{
    fields("_mark", _mark);
    fields("_container", _container);
    fields("_particleTrail", _particleTrail);
    fields("_burst", _burst);
}

void FlyingImage::Fly(Ref<Camera> flyCamera, Ref<ICollectable> collectable, Vec2 startPosition, Ref<Node> endTransform,
                      float duration, bool showMark, bool jump, std::function<void()> onCompleteCallback)
{
    Begin(startPosition, duration, showMark);
    _burst->Play();
    // Saved before the flight, because `carry` overwrites the item's scale. Multiplying the
    // current scale instead would compound it on each update.
    const Vec2 itemScale = collectable->GetScale();

    const auto carry = [=, this] {
        if (collectable) {
            collectable->SetPosition(flyCamera->ScreenToWorldPoint(GetNode().Position()));
            collectable->SetScale(itemScale * _container->LocalScale().x);
            // Read after the item has moved, so the container sits on the item's target transform,
            // which need not be at the item's own position.
            _container->SetPosition(ScreenPointOf(*collectable, *flyCamera));
        }
    };
    const auto land = [=, this] {
        Hide();
        _burst->Play();
        if (collectable) {
            collectable->SetScale(itemScale);
        }
        // The callback comes last, when the picture is hidden and the item has its scale back.
        if (onCompleteCallback) {
            onCompleteCallback();
        }
    };
    const Tween flight = TweenExtension::VectorJump(GetNode(), *endTransform, {0, 1}, jump ? JumpHeight : 0, duration);
    _sequence.Append(flight.SetEase(Ease::InSine).OnUpdate(this, carry))
        .Insert(0.05f * duration, TweenScale(*_container, 2, 0.5f * duration))
        .Insert(0.7f * duration, TweenScale(*_container, 1, 0.3f * duration))
        .OnComplete(this, land);
}

void FlyingImage::FlyMagnet(Ref<Camera> flyCamera, Ref<ICollectable> collectable, float duration,
                            std::function<void()> onComplete)
{
    Begin(ScreenPointOf(*collectable, *flyCamera), duration, false);
    const auto follow = [=, this] {
        if (collectable) {
            GetNode().SetPosition(ScreenPointOf(*collectable, *flyCamera));
        }
    };
    const auto land = [=, this] {
        _burst->Play();
        if (onComplete) {
            onComplete();
        }
        Hide();
    };
    _sequence.AppendInterval(duration).OnUpdate(this, follow).OnComplete(this, land);
}

void FlyingImage::Unmark()
{
    _mark->SetActive(false);
}

void FlyingImage::Show()
{
    _container->SetActive(true);
}

void FlyingImage::Hide()
{
    _container->SetActive(false);
}

void FlyingImage::Clear()
{
    _particleTrail->Clear();
    _sequence.Kill();
}

void FlyingImage::Begin(Vec2 position, float duration, bool showMark)
{
    GetNode().SetPosition(position);
    _container->SetLocalPosition({});
    _container->SetLocalScale(1);
    _mark->SetActive(showMark);
    Show();

    _particleTrail->SetDuration(duration);
    _particleTrail->SetLifetime(duration);
    _particleTrail->Play();
    // Drops a flight still under way, so that its landing steps cannot run during the new one.
    _sequence.Kill();
    _sequence = Sequence(*this);
}

TUCKAWAY_COMPONENT(FlyingImage);

}  // namespace tuckaway
