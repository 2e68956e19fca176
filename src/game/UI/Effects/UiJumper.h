#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <map>

namespace tuckaway {

class RectTransform;

/// Makes a widget hop every two seconds, stretching it as it rises.
class UiJumper final : public Component {
public:
    void Describe(Fields& fields) override;

    void SwitchJump(bool needJump);

private:
    void OnCreated() override;
    void Jump();
    void SetHeight(float height);

    Ref<RectTransform> target;
    /// The height by time.
    std::map<float, float> jumpCurve;
    /// The stretch for each unit of height.
    float scaleFactor = 0;
    Vec2 _startPos;
    Tween _jump;
    Sequence _sequence;
};

}  // namespace tuckaway
