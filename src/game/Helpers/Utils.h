#pragma once

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"

namespace tuckaway {
class Camera;
}

namespace tuckaway::Utils {

/// An empty list gives the default value.
template <class List>
typename List::value_type GetRandomItemFrom(const List& list)
{
    return list.empty() ? typename List::value_type{} : Random::Element(list);
}

/// With `includeChildren`, also every node at or below it that has a `T`, active or not.
template <class T>
void SetLayer(Node& node, Layer layer, bool includeChildren)
{
    node.SetLayer(layer);
    if (includeChildren) {
        for (const T* component : node.GetAllInChildren<T>(true)) {
            component->GetNode().SetLayer(layer);
        }
    }
}

constexpr Vec2 FlipX(Vec2 point)
{
    return {-point.x, point.y};
}

Vec2 ScreenToWorldPosition(const Camera& camera, Vec2 screenPoint);

Color GetRandomBrightColor();

}  // namespace tuckaway::Utils
