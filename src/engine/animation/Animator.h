#pragma once

#include "engine/animation/AnimatorId.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <optional>

namespace tuckaway {

class AnimationLibrary;
class Pose;
class Stage;
struct Animation;

/// Plays an `Animation` on the nodes below it, in the world or among the widgets. Moves, turns and scales are relative
/// to how those nodes stood when it was created.
///
/// Disabling it holds the pose; deactivating its node starts it over. Far from the camera's view it keeps time but
/// poses nothing. A trigger or a parameter that the animation does not use is ignored.
class Animator final : public Component {
public:
    Animator(AnimationLibrary& library, const Stage& stage);
    ~Animator() override;

    /// It stays set until a transition takes it.
    void SetTrigger(AnimatorId trigger) { SetFloat(trigger, 1); }
    void ResetTrigger(AnimatorId trigger) { SetFloat(trigger, 0); }
    void SetBool(AnimatorId parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetInteger(AnimatorId parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetFloat(AnimatorId parameter, float value);
    float GetFloat(AnimatorId parameter) const;
    void SetLayerWeight(AnimatorId layer, float weight);

    /// From its beginning, with no blend. Throws when there is no such state.
    void Play(std::string_view state);
    /// During a transition, the state that it leads to.
    const std::string& StateName() const;
    /// The length of that state's clip, in seconds at speed 1.
    float StateLength() const;
    /// True for one frame at least after each transition is taken.
    bool IsInTransition() const { return _leaving.has_value(); }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    void Describe(Fields& fields) override;

    /// The clip passed a mark: its name and its argument.
    Event<const std::string&, float> MarkReached;

private:
    struct Playhead {
        std::size_t state = 0;
        float time = 0;
        /// It reached the clip's end in this frame, or rests there.
        bool atEnd = false;
    };

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDisabled() override;
    void Update() override;

    void Restart();
    void Advance(Playhead& playhead, float seconds) const;
    void RaiseMarks(Playhead from, float seconds);
    void TakeTransition();
    void Enter(std::size_t state);
    bool IsNearView() const;
    void ApplyPose();

    AnimationLibrary& _library;
    const Stage& _stage;
    std::shared_ptr<const Animation> _animation;
    std::unique_ptr<Pose> _pose;
    std::optional<std::size_t> _startState;
    float _speed = 1;
    bool _randomStart = false;
    bool _isWidget = false;

    std::vector<float> _parameters;
    std::vector<float> _layerWeights;
    Playhead _playing;
    std::optional<Playhead> _leaving;
    float _blendTime = 0;
    bool _wasInTransition = false;
    double _layerTime = 0;
    std::vector<float> _values;
    std::vector<float> _leavingValues;
};

}  // namespace tuckaway
