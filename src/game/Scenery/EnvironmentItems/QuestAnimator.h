#pragma once

#include "engine/scene/Component.h"
#include "game/Scenery/EnvironmentItems/QuestInterfaces.h"

namespace tuckaway {

class Animator;

/// Plays a list of states in turn, one each time it is asked.
class QuestAnimator final : public Component, public IQuestAnimatable {
public:
    void Describe(Fields& fields) override;
    void PlayNext() override;

private:
    Ref<Animator> _animator;
    std::string _idleAnimationName = "Idle";
    std::vector<std::string> _animatorStates;
    std::size_t _currentStateIndex = 0;
};

}  // namespace tuckaway
