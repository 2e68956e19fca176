#pragma once

#include "engine/animation/AnimatorId.h"
#include "engine/animation/Curve.h"
#include "engine/data/Fields.h"
#include "engine/render/Sprite.h"

#include <optional>

namespace tuckaway {

/// One file of content/animations: clips, and the rules for going from one to another. All the `Animator`s that play
/// it share it. docs/drawing.md describes the file.
struct Animation {
    /// Those from `Active` on jump from key to key.
    enum class Property { X, Y, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha, Active, Sprite, Label };

    /// One property of one of the `targets`.
    struct Channel {
        std::size_t target;
        Property property;

        bool Jumps() const { return property >= Property::Active; }
        bool operator==(const Channel&) const = default;
    };

    /// The values of a `Sprite` or `Label` track are indices into `sprites` or `labels`.
    struct Track {
        std::size_t channel;
        Curve curve;
    };

    /// A moment of a clip that code is told of.
    struct Mark {
        std::string name;
        float time = 0;
        float argument = 0;

        void Describe(Fields& fields);
    };

    /// A state, or a layer that plays over the states.
    struct Clip {
        std::string name;
        AnimatorId id;
        float length = 1;
        bool loops = true;
        /// Seconds over which it takes over from the state before.
        float blend = 0.1f;
        /// The state that follows when it has played once.
        std::optional<std::size_t> next;
        /// A parameter that takes the place of time.
        std::optional<std::size_t> by;
        float weight = 1;
        std::vector<Track> tracks;
        std::vector<Mark> marks;
    };

    struct Transition {
        /// From any state when there is none.
        std::optional<std::size_t> from;
        std::size_t to = 0;
        std::size_t parameter = 0;
        float equals = 1;
        /// Taking it resets the parameter.
        bool isTrigger = false;
        bool waitsForEnd = false;
    };

    /// Throws a `DataError`.
    static Animation Read(const Value& file, const Reading& reading);

    std::optional<std::size_t> FindState(AnimatorId id) const;
    std::optional<std::size_t> FindLayer(AnimatorId id) const;
    std::optional<std::size_t> FindParameter(AnimatorId id) const;

    /// Paths from the animator's node.
    std::vector<std::string> targets;
    std::vector<Channel> channels;
    std::vector<Sprite> sprites;
    std::vector<std::string> labels;
    std::vector<AnimatorId> parameters;
    /// It starts in the first.
    std::vector<Clip> states;
    std::vector<Clip> layers;
    std::vector<Transition> transitions;
    /// The most that any key moves a node.
    float farthestMove = 0;
};

}  // namespace tuckaway
