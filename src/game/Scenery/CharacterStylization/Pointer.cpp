/*
 * Moves its node to the mouse each frame, mirrors it by screen half and turns button changes into
 * animation triggers. The system cursor is hidden from creation until destruction.
 */
#include "game/Scenery/CharacterStylization/Pointer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Stage.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

Pointer::Pointer(PointerRouter& mouse, const Stage& stage, const Screen& screen)
    : _mouse(mouse), _stage(stage), _screen(screen)
{}

void Pointer::Describe(Fields& fields)
{
    fields("finger", _finger);
}

void Pointer::OnCreated()
{
    _mouse.HideCursor(true);
    // Mirroring starts from this stored scale each time, so the sign does not flip back and forth
    // from frame to frame.
    _scale = GetNode().LocalScale();
}

void Pointer::Update()
{
    const Vec2 position = _mouse.MousePosition();
    if (const Camera* camera = _stage.MainCamera()) {
        GetNode().SetPosition(camera->ScreenToWorldPoint(position));
    }

    const bool pressed = _mouse.IsDown(PointerRouter::LeftMouseId);
    if (!pressed) {
        // With a width of 1000, x = 501 mirrors the hand and x = 500 does not.
        GetNode().SetLocalScale(position.x > _screen.Width() / 2 ? _scale * Vec2{-1, 1} : _scale);
    }
    // The exchange stores the new state and yields the old one, so a held button sets its trigger
    // only once.
    if (std::exchange(_pressed, pressed) != pressed) {
        const char* trigger = pressed ? "Tap" : "Release";
        Log::Info("{}", trigger);
        _finger->SetTrigger(trigger);
    }
}

void Pointer::OnDestroyed()
{
    _mouse.HideCursor(false);
}

TUCKAWAY_COMPONENT(Pointer);

}  // namespace tuckaway
