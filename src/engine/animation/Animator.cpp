/*
 * Keeps a playhead on the current state, and a second one on the state being left while a blend
 * lasts. Each update advances them, raises the marks passed, takes at most one transition and then
 * poses the nodes if they may be seen. Parameters are plain floats, whether set as triggers,
 * switches or numbers, and transitions compare them for equality. A pose is built up in one array
 * with a value per channel: neutral values, then the state, the blend and the layers.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Pose.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/RectTransform.h"

namespace tuckaway {
namespace {

/// How far a picture may reach beyond its node, in world units.
constexpr float PictureReach = 5;

// Writes only the channels that the clip has tracks for, so the caller has to fill `values` with
// the neutral pose first. A clip with `by` reads its curves at the parameter's value instead of
// the time.
void Sample(const Animation::Clip& clip, float time, const std::vector<float>& parameters, std::vector<float>& values)
{
    for (const Animation::Track& track : clip.tracks) {
        values[track.channel] = track.curve.At(clip.by ? parameters[*clip.by] : time);
    }
}

}  // namespace

Animator::Animator(AnimationLibrary& library, const Stage& stage) : _library(library), _stage(stage) {}

Animator::~Animator() = default;

void Animator::SetFloat(AnimatorId parameter, float value)
{
    if (const auto index = _animation->FindParameter(parameter)) {
        _parameters[*index] = value;
    }
}

float Animator::GetFloat(AnimatorId parameter) const
{
    const auto index = _animation->FindParameter(parameter);
    return index ? _parameters[*index] : 0;
}

void Animator::SetLayerWeight(AnimatorId layer, float weight)
{
    if (const auto index = _animation->FindLayer(layer)) {
        _layerWeights[*index] = Clamp01(weight);
    }
}

void Animator::Play(std::string_view state)
{
    const auto index = _animation->FindState(state);
    if (!index) {
        throw std::invalid_argument(fmt::format("the animator of {} has no state \"{}\"", GetNode().Path(), state));
    }
    // The new playhead starts at time 0. Dropping the state being left cuts off a blend that is
    // under way.
    _playing = {*index};
    _leaving.reset();
}

const std::string& Animator::StateName() const
{
    return _animation->states[_playing.state].name;
}

float Animator::StateLength() const
{
    return _animation->states[_playing.state].length;
}

void Animator::Describe(Fields& fields)
{
    Value source;
    std::optional<std::string> start;
    fields("animation", source);
    fields.Optional("start", start);
    fields.Optional("speed", _speed);
    fields.Optional("randomStart", _randomStart);

    _animation = _library.Get(source, fields.GetReading());
    _pose = std::make_unique<Pose>(*_animation, GetNode(), source);
    // Without "start" it is the first state, which exists because reading an animation with no
    // states fails.
    _startState = start ? _animation->FindState(*start) : 0;
    if (!_startState) {
        fields.Fail("start", fmt::format("there is no state \"{}\"", *start));
    }
    for (const Animation::Clip& layer : _animation->layers) {
        _layerWeights.push_back(layer.weight);
    }
    Restart();
}

void Animator::OnCreated()
{
    _pose->CaptureRest();
}

void Animator::OnFirstFrame()
{
    _isWidget = GetNode().GetInParents<RectTransform>();
}

void Animator::OnDisabled()
{
    if (!GetNode().IsActiveInHierarchy()) {
        Restart();
    }
}

void Animator::Update()
{
    const float seconds = Clock::DeltaTime() * _speed;
    _layerTime += seconds;
    if (_leaving) {
        Advance(*_leaving, seconds);
        _blendTime += seconds;
        if (_blendTime >= _animation->states[_playing.state].blend) {
            _leaving.reset();
        }
    }
    // A copy from before the step, since advancing may wrap the time round and hide which marks
    // were passed.
    const Playhead before = _playing;
    Advance(_playing, seconds);
    RaiseMarks(before, seconds);
    // One at a time, so that each transition ends and whoever waits for that sees it.
    if (!_leaving && !std::exchange(_wasInTransition, false)) {
        TakeTransition();
    }
    // Holds back the next transition by one update after a blend ends. With a blend of 0, a
    // transition taken in one update ends in the second, and another can be taken in the third.
    _wasInTransition = IsInTransition();
    if (IsNearView()) {
        ApplyPose();
    }
}

void Animator::Restart()
{
    if (!_startState) {
        return;  // Nothing to play.
    }
    // Clears triggers that were set but not taken as well. Layer weights are kept.
    _parameters.assign(_animation->parameters.size(), 0);
    _playing = {*_startState};
    _leaving.reset();
    _layerTime = 0;
    if (_randomStart) {
        _layerTime = _playing.time = Random::Range(0.0f, StateLength());
    }
}

// With a length of 1, a step of 0.1 from 0.95 reaches 1.05: a looping clip goes on at 0.05 with
// `atEnd` set for this update only, while any other stays at 1 with `atEnd` set.
void Animator::Advance(Playhead& playhead, float seconds) const
{
    const Animation::Clip& clip = _animation->states[playhead.state];
    playhead.time += seconds;
    playhead.atEnd = playhead.time >= clip.length;
    if (playhead.atEnd) {
        playhead.time = clip.loops ? std::fmod(playhead.time, clip.length) : clip.length;
    }
}

void Animator::RaiseMarks(Playhead from, float seconds)
{
    const Animation::Clip& clip = _animation->states[from.state];
    // A clip that already rests at its end raised its last marks when it got there.
    if (from.atEnd && !clip.loops) {
        return;
    }
    const float to = from.time + seconds;
    for (const Animation::Mark& mark : clip.marks) {
        // A mark that lies behind the playhead of a looping clip is next due one round later. With
        // a length of 1 and a step from 0.95 to 1.05, a mark at 0.02 is due at 1.02 and is raised
        // now.
        const float due = mark.time < from.time && clip.loops ? mark.time + clip.length : mark.time;
        // A mark exactly at `to` waits for the next update, which starts there. A clip that does
        // not loop has no such update after its end, so reaching the end raises all that remain.
        if (due >= from.time && (due < to || (!clip.loops && to >= clip.length))) {
            MarkReached.Raise(mark.name, mark.argument);
        }
    }
}

// The first transition in the list that applies wins, and the state's own `next` is followed only
// if none does.
void Animator::TakeTransition()
{
    for (const Animation::Transition& transition : _animation->transitions) {
        float& parameter = _parameters[transition.parameter];
        // From any state, a trigger may start the current state over. A lasting condition may not,
        // or it would enter its state again and again while it holds.
        const bool applies = transition.from ? transition.from == _playing.state
                                             : transition.isTrigger || transition.to != _playing.state;
        if (parameter == transition.equals && applies && (_playing.atEnd || !transition.waitsForEnd)) {
            if (transition.isTrigger) {
                parameter = 0;
            }
            return Enter(transition.to);
        }
    }
    if (const auto next = _animation->states[_playing.state].next; next && _playing.atEnd) {
        Enter(*next);
    }
}

void Animator::Enter(std::size_t state)
{
    // The state being left keeps its time and goes on playing during the blend.
    _leaving = std::exchange(_playing, {state});
    _blendTime = 0;
}

bool Animator::IsNearView() const
{
    const Camera* camera = _stage.MainCamera();
    if (_isWidget || !camera) {
        return true;
    }
    const Matrix& toWorld = GetNode().LocalToWorld();
    return toWorld.Bounds(Rect{}.Expanded(_pose->Reach())).Expanded(PictureReach).Overlaps(camera->View());
}

void Animator::ApplyPose()
{
    const std::vector<Animation::Channel>& channels = _animation->channels;
    const std::vector<float>& neutral = _pose->Neutral();
    const Animation::Clip& state = _animation->states[_playing.state];
    _values = neutral;
    Sample(state, _playing.time, _parameters, _values);

    // In the update that enters a state with no blend, `_leaving` is already set. The check on
    // `blend` then avoids a division by zero and shows the new state at once.
    if (_leaving && state.blend > 0) {
        _leavingValues = neutral;
        Sample(_animation->states[_leaving->state], _leaving->time, _parameters, _leavingValues);
        for (std::size_t i = 0; i < channels.size(); ++i) {
            if (!channels[i].Jumps()) {
                // With 0.03 of a blend of 0.1 seconds gone, the value is 30% of the way to the new
                // state. Channels that jump show the new state from the start.
                _values[i] = Lerp(_leavingValues[i], _values[i], _blendTime / state.blend);
            }
        }
    }

    for (std::size_t i = 0; i < _layerWeights.size(); ++i) {
        const Animation::Clip& layer = _animation->layers[i];
        const float weight = _layerWeights[i];
        if (weight <= 0) {
            continue;
        }
        const float time = layer.by
                               ? _parameters[*layer.by]
                               : static_cast<float>(layer.loops ? std::fmod(_layerTime, layer.length) : _layerTime);
        for (const auto& [channel, curve] : layer.tracks) {
            const float value = curve.At(time);
            // A layer adds its distance from the neutral pose to what lies beneath. With a neutral
            // value of 1, a state at 1.2 and a layer at 1.5 with weight 0.5, the result is 1.45.
            // Channels that jump cannot be mixed, so any weight above 0 replaces them.
            _values[channel] =
                channels[channel].Jumps() ? value : _values[channel] + (value - neutral[channel]) * weight;
        }
    }
    _pose->Apply(_values);
}

TUCKAWAY_COMPONENT(Animator);
TUCKAWAY_SHORTHAND(animation, Animator, "animation");

}  // namespace tuckaway
