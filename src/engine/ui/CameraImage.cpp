/*
 * Draws the chosen camera's view when this widget's turn comes, and nothing while there is no
 * camera or it is inactive or disabled.
 */
#include "engine/ui/CameraImage.h"

#include "engine/render/Camera.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void CameraImage::Describe(Fields& fields)
{
    fields.Optional("camera", _camera);
}

void CameraImage::Draw(DrawList& list, const WidgetState&)
{
    if (_camera && _camera->IsActiveAndEnabled()) {
        _camera->Draw(list);
    }
}

TUCKAWAY_COMPONENT(CameraImage);

}  // namespace tuckaway
