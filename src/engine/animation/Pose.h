#pragma once

#include "engine/animation/Animation.h"
#include "engine/core/Ref.h"

#include <span>

namespace tuckaway {

class CanvasGroup;
class Graphic;
class RectTransform;
class Renderer;

/// Ties an animation's channels to the nodes of one animator, and sets them.
class Pose {
public:
    /// What a `Sprite` or `Label` channel holds while no clip drives it.
    static constexpr float Untouched = -1;

    /// Throws a `DataError` at `source` when a target is missing or cannot be animated so.
    Pose(const Animation& animation, Node& root, const Value& source);

    /// Takes the nodes as they stand for the pose that moves, turns and scales start from.
    void CaptureRest();
    /// For each channel, the value that leaves its node at rest.
    const std::vector<float>& Neutral() const { return _neutral; }
    /// About how far from the root, in the root's units, the animation ever takes a node.
    float Reach() const { return _reach; }
    void Apply(std::span<const float> values);

private:
    struct Target {
        Ref<Node> node;
        RectTransform* rect = nullptr;
        Renderer* renderer = nullptr;
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        Vec2 position;
        float rotation = 0;
        Vec2 scale;
        Sprite sprite;
        std::string label;

        Vec2 Position() const;
        void SetPosition(Vec2 position) const;
        Color GetColor() const;
        void SetColor(Color color) const;
        Sprite GetSprite() const;
        void SetSprite(Sprite sprite) const;
    };

    static bool Supports(const Target& target, Animation::Property property);
    static float NeutralOf(const Target& target, Animation::Property property);
    void Set(Target& target, Animation::Property property, float value, float previous) const;

    const Animation& _animation;
    Node& _root;
    std::vector<Target> _targets;
    std::vector<float> _neutral;
    std::vector<float> _applied;
    float _reach = 0;
};

}  // namespace tuckaway
