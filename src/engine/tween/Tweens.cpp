/*
 * Turns a getter, a setter and an end value into a running tween. Every helper ends in
 * `TweenProperty`, which wraps the three in a `PropertyTween` and gives it to `StartTween`; from
 * there the timing in the base class calls `Begin` and `Apply`. The callbacks made here for a node
 * hold it by plain pointer or reference, so they rely on that same node being the tween's target,
 * whose end also ends the tween.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/Node.h"
#include "engine/tween/Polyline.h"
#include "engine/tween/TweenState.h"

namespace tuckaway {
namespace {

float Magnitude(float change)
{
    return std::abs(change);
}
float Magnitude(Vec2 change)
{
    return change.Length();
}
// A colour change has no single length, so it counts as the same distance whatever the two colours
// are.
float Magnitude(Color)
{
    return 1;
}

template <class T>
class PropertyTween final : public TweenState {
public:
    PropertyTween(const Object& target, std::function<T()> get, std::function<void(T)> set, T to, float duration)
        : TweenState(target, duration), _get(std::move(get)), _set(std::move(set)), _given(to)
    {}

private:
    // Reads the start only now, so a change made to the property before the tween begins is
    // respected. With 3 as the start and 5 given, a relative tween ends at 8 and reports a
    // distance of 5; any other ends at 5 and reports 2.
    float Begin() override
    {
        _from = _get();
        _to = relative ? _from + _given : _given;
        return Magnitude(_to - _from);
    }

    // At exactly 1 the end value itself is set, so rounding in the interpolation cannot leave the
    // property slightly off.
    void Apply(float t) override { _set(t == 1 ? _to : Lerp(_from, _to, t)); }

    std::function<T()> _get;
    std::function<void(T)> _set;
    T _given;
    T _from{};
    T _to{};
};

using GetPair = Vec2 (Node::*)() const;
using SetPair = void (Node::*)(Vec2);

Tween TweenPair(Node& node, GetPair get, SetPair set, Vec2 to, float duration)
{
    return TweenProperty<Vec2>(node, std::bind_front(get, &node), std::bind_front(set, &node), to, duration);
}

// Reads the pair again at each step and replaces one axis, so tweens of x and y can run on one
// node together. A node at (2, 7) whose x is set to 5 goes to (5, 7).
Tween TweenAxis(Node& node, GetPair get, SetPair set, float Vec2::* axis, float to, float duration)
{
    const auto setAxis = [&node, get, set, axis](float value) {
        Vec2 pair = (node.*get)();
        pair.*axis = value;
        (node.*set)(pair);
    };
    return TweenProperty<float>(node, [&node, get, axis] { return (node.*get)().*axis; }, setAxis, to, duration);
}

}  // namespace

template <class T>
Tween TweenProperty(const Object& target, std::type_identity_t<std::function<T()>> get,
                    std::type_identity_t<std::function<void(T)>> set, T to, float duration)
{
    return StartTween(std::make_shared<PropertyTween<T>>(target, std::move(get), std::move(set), to, duration));
}

// The template's body is known only in this file, so other files can link to just these types. A
// new type needs a line here, a `Magnitude`, a `Lerp`, and plus and minus.
template Tween TweenProperty(const Object&, std::function<float()>, std::function<void(float)>, float, float);
template Tween TweenProperty(const Object&, std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween TweenProperty(const Object&, std::function<Color()>, std::function<void(Color)>, Color, float);

// The start is a fixed number, so nothing is read from the target. If the tween is made relative,
// `to` is added to `from`.
Tween TweenValue(const Object& target, float from, float to, float duration, std::function<void(float)> set)
{
    return TweenProperty<float>(target, [from] { return from; }, std::move(set), to, duration);
}

Tween TweenMove(Node& node, Vec2 to, float duration)
{
    return TweenPair(node, &Node::Position, &Node::SetPosition, to, duration);
}

Tween TweenMoveX(Node& node, float to, float duration)
{
    return TweenAxis(node, &Node::Position, &Node::SetPosition, &Vec2::x, to, duration);
}

Tween TweenMoveY(Node& node, float to, float duration)
{
    return TweenAxis(node, &Node::Position, &Node::SetPosition, &Vec2::y, to, duration);
}

Tween TweenLocalMove(Node& node, Vec2 to, float duration)
{
    return TweenPair(node, &Node::LocalPosition, &Node::SetLocalPosition, to, duration);
}

Tween TweenLocalMoveX(Node& node, float to, float duration)
{
    return TweenAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, &Vec2::x, to, duration);
}

Tween TweenLocalMoveY(Node& node, float to, float duration)
{
    return TweenAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, &Vec2::y, to, duration);
}

Tween TweenScale(Node& node, Vec2 to, float duration)
{
    return TweenPair(node, &Node::LocalScale, &Node::SetLocalScale, to, duration);
}

Tween TweenScale(Node& node, float to, float duration)
{
    return TweenScale(node, {to, to}, duration);
}

// The angle is tweened as a plain number, with no search for the shorter way: from 350 to 10 it
// turns back through 340 degrees.
Tween TweenLocalRotate(Node& node, float to, float duration)
{
    return TweenProperty<float>(node, std::bind_front(&Node::LocalRotation, &node),
                                std::bind_front(&Node::SetLocalRotation, &node), to, duration);
}

Tween TweenLocalRoute(Node& node, Polyline route, float duration)
{
    // Taken before the route is moved into the setter. The tweened value is the way covered, so
    // halfway along a route of 300 the node is at 150, however long the single pieces are.
    const float length = route.Length();
    return TweenValue(node, 0, length, duration,
                      [&node, route = std::move(route)](float way) { node.SetLocalPosition(route.PointAt(way)); });
}

}  // namespace tuckaway
