/*
 * Keeps enabled colliders in the stage's list, and tests points against circles and boxes that
 * follow their node's transform.
 */
#include "engine/render/Collider.h"

#include "engine/render/Stage.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void Collider::Describe(Fields& fields)
{
    fields.Optional("center", _center);
}

void Collider::OnEnabled()
{
    _stage._colliders.push_back(this);
}

void Collider::OnDisabled()
{
    // The stage's list holds bare pointers, so one left behind could outlast its collider.
    std::erase(_stage._colliders, this);
}

float CircleCollider::WorldRadius() const
{
    // The length of an axis is the node's scale along it: with axes of 2 and 3, a radius of 0.5
    // becomes 1.5.
    const Matrix& toWorld = GetNode().LocalToWorld();
    return _radius * std::max(toWorld.xAxis.Length(), toWorld.yAxis.Length());
}

void CircleCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    fields("radius", _radius);
}

bool BoxCollider::Contains(Vec2 worldPoint) const
{
    // The first test is for a node scaled to nothing, whose own space says nothing.
    return Bounds().Contains(worldPoint) && Rect::FromCenter(Center(), _size).Contains(GetNode().ToLocal(worldPoint));
}

void BoxCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    fields("size", _size);
}

TUCKAWAY_COMPONENT(CircleCollider);
TUCKAWAY_COMPONENT(BoxCollider);

}  // namespace tuckaway
