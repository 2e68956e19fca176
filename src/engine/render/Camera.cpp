/*
 * Maps between world and screen for a view centred on its node, and keeps the stage's list of
 * cameras in step with being enabled.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/render/Stage.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

Camera::Camera(Stage& stage, const Screen& screen) : _stage(stage), _screen(screen) {}

float Camera::Aspect() const
{
    return _screen.Aspect();
}

Rect Camera::View() const
{
    return Rect::FromCenter(GetNode().Position(), Vec2{Aspect(), 1} * 2 * _size);
}

Matrix Camera::WorldToScreenMatrix() const
{
    // The view's height of twice `_size` fills the screen's height: at a height of 640 and a size
    // of 8, one world unit is 40 screen units.
    const float scale = _screen.Height() / (2 * _size);
    return Matrix::From(_screen.Size() / 2 - GetNode().Position() * scale, 0, {scale, scale});
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screenPoint) const
{
    // Undoes `WorldToScreenMatrix`, so a change to one needs the same in the other.
    return GetNode().Position() + (screenPoint - _screen.Size() / 2) * (2 * _size / _screen.Height());
}

void Camera::Draw(DrawList& list) const
{
    _stage.Draw(list, *this);
}

void Camera::Describe(Fields& fields)
{
    fields.Optional("size", _size);
    fields.Optional("background", _background);
    fields.Optional("onTop", _onTop);
}

void Camera::OnEnabled()
{
    _stage._cameras.push_back(this);
}

void Camera::OnDisabled()
{
    std::erase(_stage._cameras, this);
}

TUCKAWAY_COMPONENT(Camera);

}  // namespace tuckaway
