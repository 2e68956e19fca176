/*
 * Turns the data of one animation file into an `Animation` whose parts refer to each other by
 * index. A reader goes through the states, then the layers, then the transitions, and adds each
 * target, channel, sprite, label and parameter to a shared list when it first meets it. Playback
 * can then keep one number per channel and per parameter instead of looking up names. The search
 * methods at the end translate an id back into such an index.
 */
#include "engine/animation/Animation.h"

namespace tuckaway {
namespace {

using Property = Animation::Property;

/// What each name of a track drives. A value of several numbers gives one to each property.
const std::map<std::string, std::vector<Property>, std::less<>> TrackNames{
    {"x", {Property::X}},
    {"y", {Property::Y}},
    {"position", {Property::X, Property::Y}},
    {"rotation", {Property::Rotation}},
    {"scale", {Property::ScaleX, Property::ScaleY}},
    {"scaleX", {Property::ScaleX}},
    {"scaleY", {Property::ScaleY}},
    {"color", {Property::Red, Property::Green, Property::Blue}},
    {"alpha", {Property::Alpha}},
    {"active", {Property::Active}},
    {"sprite", {Property::Sprite}},
    {"label", {Property::Label}},
};

template <class List, class Item, class Projection = std::identity>
std::optional<std::size_t> IndexOf(const List& list, const Item& item, Projection projection = {})
{
    const auto found = std::ranges::find(list, item, projection);
    return found == list.end() ? std::nullopt : std::optional(static_cast<std::size_t>(found - list.begin()));
}

// Returns the index of an equal item, or appends the item and returns the new index. Adding "arm",
// "leg" and "arm" to an empty list gives 0, 1 and 0. Items are never removed or moved, so indices
// handed out earlier stay valid.
template <class Item>
std::size_t Intern(std::vector<Item>& list, const Item& item)
{
    if (const auto index = IndexOf(list, item)) {
        return *index;
    }
    list.push_back(item);
    return list.size() - 1;
}

// A null value counts as an empty map, so a field that was left out needs no check by the caller.
// Anything else that is not a map fails.
template <class Visit>
void ForEachEntry(const Value& map, Visit visit)
{
    if (!map.IsMap() && !map.IsNull()) {
        map.Fail("expected a map");
    }
    for (std::size_t i = 0; i < map.Keys().size(); ++i) {
        visit(map.Keys()[i], map.Items()[i]);
    }
}

// Serves for a single read: `Read` moves the finished animation out of it. It keeps only a
// reference to the `Reading`, which must outlive it.
class AnimationReader {
public:
    explicit AnimationReader(const Reading& reading) : _reading(reading) {}

    Animation Read(const Value& file)
    {
        Value layers;
        std::vector<Value> transitions;
        Fields fields(file, _reading);
        fields("states", _states);
        fields.Optional("layers", layers);
        fields.Optional("transitions", transitions);
        fields.RejectUnknown();

        // The clips are stored in the order of the keys of `_states`. `OptionalState` relies on
        // that: it searches the keys, so a clip can name a `next` state that has not been read
        // yet.
        ForEachEntry(_states, [this](auto& name, auto& clip) { _animation.states.push_back(ReadClip(name, clip)); });
        ForEachEntry(layers, [this](auto& name, auto& clip) { _animation.layers.push_back(ReadClip(name, clip)); });
        if (_animation.states.empty()) {
            fields.Fail("states", "there must be at least one");
        }
        for (const Value& transition : transitions) {
            _animation.transitions.push_back(ReadTransition(transition));
        }
        // Has to come last, when every parameter that the file itself uses is known.
        AddTriggersNamedAfterStates();
        return std::move(_animation);
    }

private:
    Animation::Clip ReadClip(const std::string& name, const Value& value)
    {
        Animation::Clip clip{.name = name, .id = name};
        Value tracks;
        std::optional<std::string> by;
        auto interpolation = Interpolation::Smooth;
        Fields fields(value, _reading);
        clip.next = OptionalState(fields, "next");
        // A clip with a following state plays once unless "loop" says otherwise, so this default
        // has to be set before that field is read.
        clip.loops = !clip.next;
        fields.Optional("length", clip.length);
        fields.Optional("loop", clip.loops);
        fields.Optional("blend", clip.blend);
        fields.Optional("weight", clip.weight);
        fields.Optional("by", by);
        fields.Optional("interpolation", interpolation);
        fields.Optional("tracks", tracks);
        fields.Optional("marks", clip.marks);
        fields.RejectUnknown();
        if (clip.length <= 0) {
            fields.Fail("length", "must be above zero");
        }
        if (by) {
            clip.by = Intern<AnimatorId>(_animation.parameters, *by);
        }
        ForEachEntry(tracks, [&](const std::string& path, const Value& properties) {
            const std::size_t target = Intern(_animation.targets, path);
            ForEachEntry(properties, [&](const std::string& track, const Value& keys) {
                const auto driven = TrackNames.find(track);
                if (driven == TrackNames.end()) {
                    keys.Fail(fmt::format("\"{}\" cannot be animated", track));
                }
                for (const Property property : driven->second) {
                    const Animation::Channel channel{target, property};
                    // Switches, sprites and labels have no values in between, so they step
                    // whatever the clip's interpolation is.
                    const Interpolation between = channel.Jumps() ? Interpolation::Step : interpolation;
                    // One entry can drive several channels: "position" adds a track for X and
                    // another for Y, both read from the same keys. Clips that animate the same
                    // property of the same target share its channel.
                    clip.tracks.push_back({Intern(_animation.channels, channel),
                                           {ReadKeys(keys, property, clip.length, between), between, clip.loops}});
                }
            });
        });
        return clip;
    }

    /// A map of times to values, a list of values spread evenly over the clip, or one value throughout.
    std::vector<Curve::Key> ReadKeys(const Value& value, Property property, float length, Interpolation between)
    {
        std::vector<Curve::Key> keys;
        if (value.IsMap()) {
            // Going through a `std::map` puts the keys in order of time, however the file lists
            // them.
            for (const auto& [time, item] : FromValue<std::map<float, Value>>(value, _reading)) {
                keys.push_back({time, ReadNumber(item, property)});
            }
        } else if (value.IsList()) {
            // The last of a list of frames needs its share of the time too.
            const std::size_t spans = value.Items().size() - (between == Interpolation::Step ? 0 : 1);
            // Four stepped frames over 1 second give a span of 0.25 and keys at 0, 0.25, 0.5 and
            // 0.75, so the last is held for 0.25 too. Five smooth values also give 0.25, but their
            // last key falls on 1. The lower bound of 1 avoids a division by zero for a single
            // smooth value.
            const float span = length / static_cast<float>(std::max<std::size_t>(spans, 1));
            for (const Value& item : value.Items()) {
                keys.push_back({span * static_cast<float>(keys.size()), ReadNumber(item, property)});
            }
        } else {
            keys.push_back({0, ReadNumber(value, property)});
        }
        if (keys.empty()) {
            value.Fail("a track needs at least one key");
        }
        return keys;
    }

    // Reduces any kind of value to the one float that a curve can hold. Switches become 1 or 0,
    // while sprites and labels become their index in the animation's lists. Reading a move also
    // raises `farthestMove`, by the length of the whole vector and not just the part that is
    // returned.
    float ReadNumber(const Value& value, Property property)
    {
        switch (property) {
        case Property::X:
        case Property::Y: {
            const auto move = FromValue<Vec2>(value);
            _animation.farthestMove = std::max(_animation.farthestMove, move.Length());
            return property == Property::X ? move.x : move.y;
        }
        case Property::ScaleX:
            return FromValue<Vec2>(value).x;
        case Property::ScaleY:
            return FromValue<Vec2>(value).y;
        case Property::Red:
            return FromValue<Color>(value).r;
        case Property::Green:
            return FromValue<Color>(value).g;
        case Property::Blue:
            return FromValue<Color>(value).b;
        case Property::Active:
            return value.AsBool() ? 1 : 0;
        case Property::Sprite:
            return static_cast<float>(Intern(_animation.sprites, FromValue<Sprite>(value, _reading)));
        case Property::Label:
            return static_cast<float>(Intern(_animation.labels, value.AsText()));
        case Property::Rotation:
        case Property::Alpha:
            break;
        }
        return FromValue<float>(value);
    }

    Animation::Transition ReadTransition(const Value& value)
    {
        Animation::Transition transition;
        std::string parameter;
        // The default becomes 1 below, which is also what setting a trigger stores. With "when",
        // `is: false` gives 0 and `is: 3` gives 3.
        Value equals = true;
        Fields fields(value, _reading);
        transition.from = OptionalState(fields, "from");
        const std::optional<std::size_t> to = OptionalState(fields, "to");
        // A transition without "when" is a trigger, so leaving out both fields is reported as a
        // missing "trigger".
        transition.isTrigger = !fields.Has("when");
        fields(transition.isTrigger ? "trigger" : "when", parameter);
        if (!transition.isTrigger) {
            fields.Optional("is", equals);
        }
        fields.Optional("atEnd", transition.waitsForEnd);
        fields.RejectUnknown();
        if (!to) {
            fields.Fail("to", "is missing");
        }
        transition.to = *to;
        transition.parameter = Intern<AnimatorId>(_animation.parameters, parameter);
        transition.equals = equals.IsNumber() ? FromValue<float>(equals) : static_cast<float>(equals.AsBool());
        return transition;
    }

    // Gives nothing when the field is absent, but fails when it names an unknown state, so a
    // misspelt name is not taken for an absent one.
    std::optional<std::size_t> OptionalState(Fields& fields, std::string_view field) const
    {
        std::optional<std::string> name;
        fields.Optional(field, name);
        const std::optional<std::size_t> index = name ? IndexOf(_states.Keys(), *name) : std::nullopt;
        if (name && !index) {
            fields.Fail(field, fmt::format("there is no state \"{}\"", *name));
        }
        return index;
    }

    // Lets code go to any state by setting a trigger of the state's name: "jump" leads to the
    // state "jump" from everywhere. A name that is already a parameter is left alone, so the
    // file's own use of it stands. These transitions come after those of the file, which therefore
    // win when both apply.
    void AddTriggersNamedAfterStates()
    {
        for (std::size_t state = 0; state < _animation.states.size(); ++state) {
            const AnimatorId id = _animation.states[state].id;
            if (!_animation.FindParameter(id)) {
                _animation.transitions.push_back(
                    {.to = state, .parameter = Intern(_animation.parameters, id), .isTrigger = true});
            }
        }
    }

    const Reading& _reading;
    Value _states;
    Animation _animation;
};

}  // namespace

void Animation::Mark::Describe(Fields& fields)
{
    fields("name", name);
    fields("time", time);
    fields.Optional("argument", argument);
}

Animation Animation::Read(const Value& file, const Reading& reading)
{
    return AnimationReader(reading).Read(file);
}

std::optional<std::size_t> Animation::FindState(AnimatorId id) const
{
    return IndexOf(states, id, &Clip::id);
}

std::optional<std::size_t> Animation::FindLayer(AnimatorId id) const
{
    return IndexOf(layers, id, &Clip::id);
}

std::optional<std::size_t> Animation::FindParameter(AnimatorId id) const
{
    return IndexOf(parameters, id);
}

}  // namespace tuckaway
