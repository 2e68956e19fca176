#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class CameraController;
class Canvas;

/// The ring around the item that the hint picked. It follows the item across the screen, but keeps the size it was
/// shown at.
class HintRing final : public Component {
public:
    explicit HintRing(CameraController& cameraController) : _cameraController(cameraController) {}

    void Describe(Fields& fields) override;

    Task<> Show(Ref<Node> parentTransform);
    /// Only when the ring is on that item.
    void Hide(const Ref<Node>& parentTransform);
    void Clear();
    bool CheckCurrentItemTransform(const Ref<Node>& checkTransform) const;

private:
    void OnCreated() override;
    void LateUpdate() override;

    CameraController& _cameraController;
    Ref<Canvas> _canvas;
    Ref<Node> _transform;
    Vec2 _defaultRingScale;
};

}  // namespace tuckaway
