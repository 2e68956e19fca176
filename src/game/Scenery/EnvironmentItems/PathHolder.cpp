/*
 * Stores waypoints as offsets from the parent and adds its current position to restore them. Save
 * before moving the node and rebuild after: waypoint (5, 2) with the parent at (3, 1) is kept as
 * (2, 1).
 */
#include "game/Scenery/EnvironmentItems/PathHolder.h"

#include "engine/scene/Authoring.h"
#include "engine/tween/TweenPath.h"

namespace tuckaway {

namespace {

std::vector<Vec2> Shifted(std::vector<Vec2> points, Vec2 offset)
{
    for (Vec2& point : points) {
        point += offset;
    }
    return points;
}

}  // namespace

void PathHolder::Describe(Fields& fields)
{
    fields("parent", _parent);
    fields("path", _path);
    fields.Optional("original", _original);
}

void PathHolder::SaveWaypoints()
{
    _original = Shifted(_path->Waypoints(), -_parent->Position());
}

void PathHolder::RebuildPath()
{
    _path->SetWaypoints(Shifted(_original, _parent->Position()));
}

TUCKAWAY_COMPONENT(PathHolder);

}  // namespace tuckaway
