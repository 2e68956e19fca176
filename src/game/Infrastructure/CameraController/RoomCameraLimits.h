#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

/// How far the camera may go sideways in one room.
class RoomCameraLimits final : public Component {
public:
    int RoomId() const { return _roomId; }
    Ref<Node> LeftLimit() const { return _leftLimit; }
    Ref<Node> RightLimit() const { return _rightLimit; }
    Ref<Node> EntrancePoint() const { return _entrancePoint; }

    void Describe(Fields& fields) override;

private:
    int _roomId = 0;
    Ref<Node> _leftLimit;
    Ref<Node> _rightLimit;
    Ref<Node> _entrancePoint;
};

}  // namespace tuckaway
