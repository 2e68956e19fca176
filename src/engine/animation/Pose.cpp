/*
 * Writes an animation's channel values into the nodes below a root. The constructor finds the
 * targets and rejects channels they cannot carry. `CaptureRest` then records the rest pose and
 * each channel's neutral value, and `Apply` passes on to `Set` only the values that changed.
 * `CaptureRest` has to come before `Apply`, which compares with `_applied`, and that is empty
 * until then.
 */
#include "engine/animation/Pose.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace tuckaway {
namespace {

using Property = Animation::Property;

float Color::* ChannelOf(Property property)
{
    return property == Property::Red     ? &Color::r
           : property == Property::Green ? &Color::g
           : property == Property::Blue  ? &Color::b
                                         : &Color::a;
}

float Vec2::* AxisOf(Property property)
{
    return property == Property::X || property == Property::ScaleX ? &Vec2::x : &Vec2::y;
}

}  // namespace

Vec2 Pose::Target::Position() const
{
    // `rect` is null until `CaptureRest` has looked for it. Reading and writing must choose the
    // same kind of position, or offsets would be added to the wrong base.
    return rect ? rect->AnchoredPosition() : node->LocalPosition();
}

void Pose::Target::SetPosition(Vec2 to) const
{
    rect ? rect->SetAnchoredPosition(to) : node->SetLocalPosition(to);
}

Color Pose::Target::GetColor() const
{
    // A renderer goes before a graphic when a node has both. One of them must exist, which
    // `Supports` checks for colour channels.
    return renderer ? renderer->GetColor() : graphic->GetColor();
}

void Pose::Target::SetColor(Color color) const
{
    renderer ? renderer->SetColor(color) : graphic->SetColor(color);
}

Sprite Pose::Target::GetSprite() const
{
    // The casts rely on `Supports`, which makes the same choice: a renderer that is no
    // `SpriteRenderer` rules the channel out, even with an `Image` beside it.
    return renderer ? static_cast<SpriteRenderer*>(renderer)->GetSprite() : static_cast<Image*>(graphic)->GetSprite();
}

void Pose::Target::SetSprite(Sprite to) const
{
    renderer ? static_cast<SpriteRenderer*>(renderer)->SetSprite(to) : static_cast<Image*>(graphic)->SetSprite(to);
}

Pose::Pose(const Animation& animation, Node& root, const Value& source) : _animation(animation), _root(root)
{
    for (const std::string& path : animation.targets) {
        Node* node = path == "." ? &root : root.Find(path);
        if (!node) {
            source.Fail(fmt::format("the animation moves '{}', and there is no such node below", path));
        }
        _targets.push_back({.node = node,
                            .renderer = node->TryGet<Renderer>(),
                            .graphic = node->TryGet<Graphic>(),
                            .group = node->TryGet<CanvasGroup>()});
    }
    for (const auto& [target, property] : animation.channels) {
        if (!Supports(_targets[target], property)) {
            source.Fail(
                fmt::format("'{}' draws nothing whose colour or picture could be animated", animation.targets[target]));
        }
    }
}

// Counts on being called once, because the neutral values are appended.
void Pose::CaptureRest()
{
    for (Target& target : _targets) {
        target.rect = target.node->TryGet<RectTransform>();
        target.position = target.Position();
        target.rotation = target.node->LocalRotation();
        target.scale = target.node->LocalScale();
        // The farthest node at rest, with the largest move added below: 3 units away and a move of
        // 2 make a reach of 5.
        _reach = std::max(_reach, _root.ToLocal(target.node->Position()).Length());
    }
    _reach += _animation.farthestMove;
    for (const auto& [target, property] : _animation.channels) {
        _neutral.push_back(NeutralOf(_targets[target], property));
    }
    // The nodes already stand at their neutral values, so the first `Apply` writes only the
    // channels that leave them.
    _applied = _neutral;
}

// `values` follows the order of the channels and must not be longer than they are.
void Pose::Apply(std::span<const float> values)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A channel that holds still is not written, so what other code sets on that property
        // meanwhile stays.
        if (values[i] != _applied[i]) {
            const auto [target, property] = _animation.channels[i];
            const float previous = std::exchange(_applied[i], values[i]);
            // Without its node a target is passed over, and its raw component pointers are not
            // touched.
            if (_targets[target].node) {
                Set(_targets[target], property, values[i], previous);
            }
        }
    }
}

bool Pose::Supports(const Target& target, Property property)
{
    const bool isSprite = dynamic_cast<SpriteRenderer*>(target.renderer);
    switch (property) {
    case Property::Red:
    case Property::Green:
    case Property::Blue:
        return target.renderer || target.graphic;
    case Property::Alpha:
        return target.renderer || target.graphic || target.group;
    case Property::Sprite:
        return isSprite || (!target.renderer && dynamic_cast<Image*>(target.graphic));
    case Property::Label:
        return isSprite;
    default:
        return true;
    }
}

// Moves and turns are added to the rest pose, so their neutral is 0, and scales multiply it, so
// theirs is 1. Colour, alpha and activity are set outright, so theirs is what the node has now.
float Pose::NeutralOf(const Target& target, Property property)
{
    switch (property) {
    case Property::X:
    case Property::Y:
    case Property::Rotation:
        return 0;
    case Property::ScaleX:
    case Property::ScaleY:
        return 1;
    case Property::Red:
    case Property::Green:
    case Property::Blue:
    case Property::Alpha:
        // A group takes the alpha before any renderer or graphic, as it does in `Set`.
        return property == Property::Alpha && target.group ? target.group->Alpha()
                                                           : target.GetColor().*ChannelOf(property);
    case Property::Active:
        return target.node->IsActive() ? 1 : 0;
    case Property::Sprite:
    case Property::Label:
        break;
    }
    return Untouched;
}

void Pose::Set(Target& target, Property property, float value, float previous) const
{
    Node& node = *target.node;
    const auto axis = AxisOf(property);
    switch (property) {
    case Property::X:
    case Property::Y: {
        // Starts from the current position, so the other axis keeps what its own channel or other
        // code gave it. A rest x of 10 and a value of 3 give 13.
        Vec2 position = target.Position();
        position.*axis = target.position.*axis + value;
        return target.SetPosition(position);
    }
    case Property::Rotation:
        return node.SetLocalRotation(target.rotation + value);
    case Property::ScaleX:
    case Property::ScaleY: {
        Vec2 scale = node.LocalScale();
        // Code has mirrored the node since the last frame, and it stays mirrored.
        if (scale.*axis * target.scale.*axis * previous < 0) {
            // `previous` is part of the test because the animation may mirror the node itself.
            // Rest 1, previous 1 and a current scale of -1 give -1, so the rest becomes -1 and a
            // value of 1.2 sets -1.2. With previous -1 the product is 1, and the rest stays.
            target.scale.*axis *= -1;
        }
        scale.*axis = target.scale.*axis * value;
        return node.SetLocalScale(scale);
    }
    case Property::Red:
    case Property::Green:
    case Property::Blue:
    case Property::Alpha: {
        if (property == Property::Alpha && target.group) {
            return target.group->SetAlpha(value);
        }
        Color color = target.GetColor();
        color.*ChannelOf(property) = value;
        return target.SetColor(color);
    }
    case Property::Active:
        return node.SetActive(value != 0);
    case Property::Sprite:
        // Leaving `Untouched` saves the sprite shown at that moment, and coming back restores it.
        // Going from -1 to 2 saves it and shows `sprites[2]`, going on to 3 saves nothing, and -1
        // brings the saved one back.
        if (previous == Untouched) {
            target.sprite = target.GetSprite();
        }
        return target.SetSprite(value == Untouched ? target.sprite
                                                   : _animation.sprites[static_cast<std::size_t>(value)]);
    case Property::Label: {
        auto& part = static_cast<SpriteRenderer&>(*target.renderer);
        if (previous == Untouched) {
            target.label = part.Label();
        }
        return part.SetLabel(value == Untouched ? target.label : _animation.labels[static_cast<std::size_t>(value)]);
    }
    }
}

}  // namespace tuckaway
