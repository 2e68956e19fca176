#pragma once

#include "engine/ui/Widget.h"

namespace tuckaway {

class Camera;

/// Shows what an on-top camera sees, over the whole screen, in this widget's place in the order of drawing.
class CameraImage final : public Widget {
public:
    void SetCamera(Ref<Camera> camera) { _camera = std::move(camera); }

    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const WidgetState& state) override;

private:
    Ref<Camera> _camera;
};

}  // namespace tuckaway
