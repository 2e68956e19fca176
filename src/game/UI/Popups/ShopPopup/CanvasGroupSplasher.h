#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tuckaway {

class CanvasGroup;

/// A message that fades in as it rises, and fades out again.
class CanvasGroupSplasher final : public Component {
public:
    void Describe(Fields& fields) override;

    /// From the beginning, also while it plays.
    void ShowAsyncAt();
    void Show() { ShowAsyncAt(); }
    void Reset();
    void Test();

private:
    void OnCreated() override { Reset(); }

    Ref<Node> _targetPopup;
    Ref<CanvasGroup> _canvasGroup;
    float _movementDistanceY = 0;
    float _movementDurationY = 0;
    float _fadeTime = 0;
    Sequence _splash;
};

}  // namespace tuckaway
