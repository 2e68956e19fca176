#pragma once

#include "engine/scene/Component.h"
#include "game/Scenery/EnvironmentItems/QuestInterfaces.h"

namespace tuckaway {

class Animator;

/// Sets one trigger each time it is asked, and leaves the choice of what follows to the animation.
class QuestAnimatorTrigger final : public Component, public IQuestAnimatable {
public:
    void Describe(Fields& fields) override;
    void PlayNext() override;

private:
    Ref<Animator> _animator;
    std::string _triggerName = "onNext";
};

}  // namespace tuckaway
