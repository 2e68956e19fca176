#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/Scenery/EnvironmentItems/QuestInterfaces.h"

namespace tuckaway {

class BlinkingEye;

/// Blinks a creature's eyes at random, one just after the other, and now and then twice.
class QuestEyeBlinker final : public Component, public IQuestBlinkable {
public:
    void Describe(Fields& fields) override;

    bool EnableBlinking() const override { return _enableBlinking; }
    void SetEnableBlinking(bool enable) override { _enableBlinking = enable; }
    /// Also while blinking is not enabled.
    void Blink() override { BlinkAsync(); }

    /// A fresh draw.
    float Delay() const { return GetRandomValue(_blinkDelayRange); }
    static float GetRandomValue(Vec2 range);

private:
    void OnCreated() override;
    void Update() override;
    Task<> BlinkAsync();

    Vec2 _blinkDelayRange{1, 6};
    std::vector<Ref<BlinkingEye>> _blinkingEyes;
    bool _enableBlinking = true;
    float _timeCounter = 0;
};

}  // namespace tuckaway
