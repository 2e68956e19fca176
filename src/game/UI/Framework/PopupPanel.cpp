/*
 * Switches a canvas on and off around optional animation and particles. `Show` starts the
 * animation at once but leaves the canvas to a coroutine, while `Hide` turns it off directly or
 * from the animation's callback.
 */
#include "game/UI/Framework/PopupPanel.h"

#include "engine/core/Waits.h"
#include "engine/particles/ParticleImage.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Canvas.h"

namespace tuckaway {

void PopupPanel::Describe(Fields& fields)
{
    fields.Optional("_particleImages", _particleImages);
    fields.Optional("_animatable", _animatable);
    fields.Optional("_animatableTransform", _animatableTransform);
}

void PopupPanel::Show()
{
    _enabled = true;
    if (_animatable) {
        _popupAnimatable.Show(AnimatedNode());
    }
    PlayParticles();
    EnableCanvasNextFrame();
}

void PopupPanel::Hide()
{
    _enabled = false;
    for (const auto& particles : _particleImages) {
        particles->Stop();
    }
    if (!_animatable) {
        // With the canvas already off there is nothing to animate, and clearing `_enabled` is
        // enough to stop a pending show.
        _canvas->SetEnabled(false);
    } else if (IsActive()) {
        _popupAnimatable.Hide(AnimatedNode(), [this] { _canvas->SetEnabled(false); });
    }
}

bool PopupPanel::IsActive() const
{
    return _canvas && _canvas->IsEnabled();
}

void PopupPanel::OnCreated()
{
    _canvas = GetNode().Get<Canvas>();
}

void PopupPanel::PlayParticles()
{
    for (const auto& particles : _particleImages) {
        particles->Play();
    }
}

Task<> PopupPanel::EnableCanvasNextFrame()
{
    co_await NextFrame();
    // A `Hide` in the same frame as `Show` has cleared the flag, and the canvas then stays off.
    if (_enabled) {
        _canvas->SetEnabled(true);
    }
}

Node& PopupPanel::AnimatedNode() const
{
    // Without a transform of its own to animate, the whole panel moves.
    return _animatableTransform ? *_animatableTransform : GetNode();
}

}  // namespace tuckaway
