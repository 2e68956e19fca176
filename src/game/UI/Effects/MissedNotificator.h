#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tuckaway {

class CanvasGroup;

/// The mark at the point of a missed tap. There is only one: a new miss takes it from the last.
class MissedNotificator final : public Component {
public:
    void Init(float duration);
    void Show(Vec2 position);

private:
    void OnCreated() override;

    float _duration = 0;
    Ref<CanvasGroup> _canvasGroup;
    Tween _tween;
};

}  // namespace tuckaway
