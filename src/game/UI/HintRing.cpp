/*
 * Keeps a ring over one tracked node. Show stores the node and fixes the size, LateUpdate moves
 * the ring to the node's screen position, and Clear or a matching Hide drops the node. A null node
 * means there is nothing to follow.
 */
#include "game/UI/HintRing.h"

#include "engine/core/Waits.h"
#include "engine/render/Camera.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Canvas.h"
#include "game/Infrastructure/CameraController/CameraController.h"

namespace tuckaway {

void HintRing::Describe(Fields& fields)
{
    fields("_canvas", _canvas);
}

Task<> HintRing::Show(Ref<Node> parentTransform)
{
    // A relative scale of 0 gives factor 1, 0.5 gives 2 and 1 gives 3, applied to the scale saved
    // in OnCreated, so repeated calls do not add up.
    const float factor = 2 * _cameraController.GetRelativeScale() + 1;
    GetNode().SetLocalScale(_defaultRingScale * factor);
    _transform = parentTransform;

    co_await NextFrame();  // The ring has to be placed before it is seen.
    // Reads the node again after the wait, so a Clear during that frame leaves the ring hidden.
    _canvas->SetEnabled(static_cast<bool>(_transform));
}

void HintRing::Hide(const Ref<Node>& parentTransform)
{
    if (_transform == parentTransform) {
        Clear();
    }
}

void HintRing::Clear()
{
    _transform = nullptr;
    if (_canvas) {
        _canvas->SetEnabled(false);
        GetNode().SetLocalScale(_defaultRingScale);
    }
}

bool HintRing::CheckCurrentItemTransform(const Ref<Node>& checkTransform) const
{
    return _transform && _transform == checkTransform;
}

void HintRing::OnCreated()
{
    _defaultRingScale = GetNode().LocalScale();
}

void HintRing::LateUpdate()
{
    if (_transform) {
        GetNode().SetPosition(_cameraController.CurrentCamera()->WorldToScreenPoint(_transform->Position()));
    }
}

TUCKAWAY_COMPONENT(HintRing);

}  // namespace tuckaway
