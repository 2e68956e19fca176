#pragma once

// The ways to start a tween. Each ends with the node or component that it is given first.

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace tuckaway {

class Node;
class Polyline;

/// Any property: `get` gives the start value when the tween starts. For float, `Vec2` and `Color`.
template <class T>
Tween TweenProperty(const Object& target, std::type_identity_t<std::function<T()>> get,
                    std::type_identity_t<std::function<void(T)>> set, T to, float duration);

Tween TweenValue(const Object& target, float from, float to, float duration, std::function<void(float)> set);

Tween TweenMove(Node& node, Vec2 to, float duration);
Tween TweenMoveX(Node& node, float to, float duration);
Tween TweenMoveY(Node& node, float to, float duration);
Tween TweenLocalMove(Node& node, Vec2 to, float duration);
Tween TweenLocalMoveX(Node& node, float to, float duration);
Tween TweenLocalMoveY(Node& node, float to, float duration);
Tween TweenScale(Node& node, Vec2 to, float duration);
Tween TweenScale(Node& node, float to, float duration);
/// Through every degree between the two, so 360 is a full turn.
Tween TweenLocalRotate(Node& node, float to, float duration);
/// Along a route in the space of the node's parent, at an even pace before easing.
Tween TweenLocalRoute(Node& node, Polyline route, float duration);

template <class Target>
Tween TweenColor(Target& target, Color to, float duration)
{
    return TweenProperty<Color>(
        target, [&target] { return target.GetColor(); }, [&target](Color color) { target.SetColor(color); }, to,
        duration);
}

template <class Target>
Tween TweenFade(Target& target, float to, float duration)
{
    return TweenProperty<float>(
        target, [&target] { return target.Alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }, to, duration);
}

template <class Target>
Tween TweenFill(Target& image, float to, float duration)
{
    return TweenProperty<float>(
        image, [&image] { return image.FillAmount(); }, [&image](float fill) { image.SetFillAmount(fill); }, to,
        duration);
}

template <class Target>
Tween TweenAnchoredPosition(Target& rect, Vec2 to, float duration)
{
    return TweenProperty<Vec2>(
        rect, [&rect] { return rect.AnchoredPosition(); }, [&rect](Vec2 at) { rect.SetAnchoredPosition(at); }, to,
        duration);
}

}  // namespace tuckaway
