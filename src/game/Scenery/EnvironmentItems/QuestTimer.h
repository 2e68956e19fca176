#pragma once

#include "engine/scene/Component.h"
#include "game/Scenery/EnvironmentItems/QuestInterfaces.h"

namespace tuckaway {

/// Ticks at random intervals. It only counts while active, so a pooled item keeps what was left.
class QuestTimer final : public Component, public IQuestTickable {
public:
    void Describe(Fields& fields) override;

    /// A fresh draw.
    float Delay() const { return GetRandomValue(_tickPeriod); }
    static float GetRandomValue(Vec2 range);

private:
    void OnCreated() override;
    void Update() override;

    Vec2 _tickPeriod{5, 60};
    float _timeCounter = 0;
};

}  // namespace tuckaway
