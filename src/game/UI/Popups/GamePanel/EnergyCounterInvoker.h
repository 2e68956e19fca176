#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace tuckaway {

class HudCounter;
class ParticleImage;
class PlayerInfo;
class RectTransform;
class Text;

/// The energy counter of a level. It rests above the screen, and slides in when a miss has cost energy.
class EnergyCounterInvoker final : public Component {
public:
    explicit EnergyCounterInvoker(PlayerInfo& playerInfo) : _playerInfo(playerInfo) {}

    void Describe(Fields& fields) override;

    /// Starts over from the resting place, and drops `value` sparks on arrival.
    Sequence Show(int value, bool autohide);
    /// Does not stop a `Show` that is under way.
    Tween Hide();
    bool Shown() const { return _shown; }

    /// `callback` may be empty.
    Tween MoveTo(Vec2 destination, float duration, Ease ease, std::function<void()> callback);
    void EmitParticles(int value);
    /// A label that rises from the counter and fades.
    Sequence ShowText(const std::string& txt);
    void ResetMinusTextColor();
    static Color ResetAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }

private:
    void OnCreated() override;

    PlayerInfo& _playerInfo;
    Ref<RectTransform> target;
    Ref<Text> minusText;
    Ref<ParticleImage> particleImage;
    Ref<HudCounter> _counter;
    float overstepY = 0;
    float showDuration = 0;
    float hideDuration = 0;
    float hungOnDuration = 0;
    float showMinusDuration = 0;
    float fadeMinusDuration = 0;
    Vec2 minusDestination{0, 100};
    Vec2 minusTextScale{1, 1};
    Color minusTextColor{1, 0, 0, 1};

    Vec2 _startPoint;
    Vec2 _minusTextStartAnchorPoint;
    Sequence _sequence;
    Tween _slideOut;
    bool _shown = false;
};

}  // namespace tuckaway
