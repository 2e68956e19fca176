#pragma once

#include "engine/scene/Component.h"
#include "game/Infrastructure/CameraController/Corners.h"

namespace tuckaway {

/// An area for the camera, given by a point on each of its four sides.
class CameraLimits final : public Component {
public:
    Rect GetBounds() const;
    Vec2 GetEntrancePosition() const { return _entrancePoint ? _entrancePoint->Position() : Vec2{}; }
    std::array<Vec2, 4> Corners() const { return CornersOf(GetBounds()); }

    void Describe(Fields& fields) override;

private:
    Ref<Node> _rightLimit;
    Ref<Node> _leftLimit;
    Ref<Node> _topLimit;
    Ref<Node> _bottomLimit;
    Ref<Node> _entrancePoint;
};

}  // namespace tuckaway
