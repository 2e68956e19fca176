#include "game/Scenery/PathBuilder/Heading.h"

#include "engine/scene/Authoring.h"
#include "engine/tween/TweenPath.h"
#include "game/Scenery/Facing.h"

namespace tuckaway {

namespace {

// Enough that a path straight up the map does not make the figure flicker.
constexpr float SmallestSidestep = 0.02f;

}  // namespace

void Heading::Describe(Fields& fields)
{
    fields("figure", _figure);
    fields.Optional("follows", _follows);
}

void Heading::OnCreated()
{
    _lastX = GetNode().Position().x;
    // The node or its parents may be mirrored already.
    _facesLeft = GetNode().Scale().x < 0;
    const std::vector<Vec2> waypoints = GetNode().Get<TweenPath>().Waypoints();
    if (!waypoints.empty()) {
        Face((_follows ? waypoints.front() : waypoints.back()).x < _lastX);
    }
}

void Heading::LateUpdate()
{
    const float x = GetNode().Position().x;
    if (_follows && std::abs(x - _lastX) > SmallestSidestep) {
        Face(x < _lastX);
        _lastX = x;
    }
}

void Heading::Face(bool left)
{
    if (std::exchange(_facesLeft, left) != left) {
        Mirror(*_figure);
    }
}

TUCKAWAY_COMPONENT(Heading);

}  // namespace tuckaway
