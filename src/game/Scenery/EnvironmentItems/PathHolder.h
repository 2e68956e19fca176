#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

class TweenPath;

/// An authoring aid: remembers a path's waypoints as seen from a node, to take them along when that node is moved.
class PathHolder final : public Component {
public:
    void Describe(Fields& fields) override;

    void SaveWaypoints();
    void RebuildPath();

private:
    Ref<Node> _parent;
    Ref<TweenPath> _path;
    std::vector<Vec2> _original;
};

}  // namespace tuckaway
