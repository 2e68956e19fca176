#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

class SpriteRenderer;

class ISpriteDoAnimator {
public:
    virtual ~ISpriteDoAnimator() = default;
    virtual void Animate(float duration, float delay, float distance) = 0;
    virtual void MoveUp(float duration, float delay, float distance) = 0;
    virtual void FadeOut(float duration, float delay, float endValue) = 0;
    virtual void Reset() = 0;
};

/// A sprite that floats up, and fades during the last quarter of the way.
class SpriteDoAnimator final : public Component, public ISpriteDoAnimator {
public:
    static constexpr float DurationModifier = 0.25f;
    static constexpr float DelayModifier = 0.75f;

    void Animate(float duration, float delay, float distance) override;
    void MoveUp(float duration, float delay, float distance) override;
    void FadeOut(float duration, float delay, float endValue) override;
    /// Makes it opaque again, where it is.
    void Reset() override;

private:
    void OnCreated() override;

    Ref<SpriteRenderer> _sprite;
};

}  // namespace tuckaway
