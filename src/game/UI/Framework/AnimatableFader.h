#pragma once

#include "engine/core/Ref.h"

namespace tuckaway {

class Canvas;
class CanvasGroup;

/// Fades a shade in and out, quickly. It starts hidden.
class AnimatableFader {
public:
    static constexpr float Duration = 0.06f;
    static constexpr float FadeValue = 0.85f;

    AnimatableFader(Canvas& canvas, CanvasGroup& canvasGroup);

    void Show();
    void Hide();
    void SetAlpha(float alpha);

private:
    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
};

}  // namespace tuckaway
