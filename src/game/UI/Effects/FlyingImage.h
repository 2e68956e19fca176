#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace tuckaway {

class Camera;
class ICollectable;
class ParticleImage;

/// Carries a found item across the screen and draws a trail behind it. The item itself stays a thing of the world; if
/// it goes with its level, the flight still ends as it would have. Going back to the pool clears it.
class FlyingImage final : public Component {
public:
    void Describe(Fields& fields) override;

    /// From a screen point to a widget, which may move meanwhile.
    void Fly(Ref<Camera> flyCamera, Ref<ICollectable> collectable, Vec2 startPosition, Ref<Node> endTransform,
             float duration, bool showMark, bool jump, std::function<void()> onCompleteCallback);
    /// Only follows the item, which the magnet moves.
    void FlyMagnet(Ref<Camera> flyCamera, Ref<ICollectable> collectable, float duration,
                   std::function<void()> onComplete);
    void Unmark();
    void Show();
    void Hide();
    /// A flight that is cut short does not call back.
    void Clear();

private:
    void OnDisabled() override { Clear(); }
    void Begin(Vec2 position, float duration, bool showMark);

    Ref<Node> _mark;
    Ref<Node> _container;
    Ref<ParticleImage> _particleTrail;
    /// Sparkles where the item is picked up, and again where it lands.
    Ref<ParticleImage> _burst;
    Sequence _sequence;
};

}  // namespace tuckaway
