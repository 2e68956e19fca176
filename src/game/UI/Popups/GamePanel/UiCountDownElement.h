#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

class Text;

/// A digit that swings upright, grows and fades.
class UiCountDownElement final : public Component {
public:
    static constexpr float Duration = 1.1f;

    void Describe(Fields& fields) override;

    /// Hides it, ready for the next hit.
    void Init();
    void Hit(const std::string& msg);

private:
    void OnCreated() override { Init(); }

    Ref<Text> txt;
    /// The scale at the start and at the end.
    Vec2 scaleFactor{0.5f, 3};
    float startAngle = -60;
};

}  // namespace tuckaway
