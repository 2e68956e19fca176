#pragma once

#include "engine/core/Task.h"
#include "game/UI/Framework/IPopupAnimatable.h"
#include "game/UI/Framework/PanelBase.h"

namespace tuckaway {

class Canvas;
class ParticleImage;

/// The base of every screen. It is shown and hidden by the canvas on its own node, so a hidden one stays active and
/// its work goes on. The canvas comes on a frame after `Show`, and goes off when the hide animation has ended.
///
/// An override of `Describe` or `OnCreated` calls this one first.
class PopupPanel : public PanelBase {
public:
    explicit PopupPanel(IPopupAnimatable& popupAnimatable) : _popupAnimatable(popupAnimatable) {}

    void Describe(Fields& fields) override;
    void Show() override;
    void Hide() override;

    /// Whether the canvas is on.
    bool IsActive() const;

protected:
    void OnCreated() override;
    /// `Show` does so too.
    void PlayParticles();

    Ref<Canvas> _canvas;

private:
    Task<> EnableCanvasNextFrame();
    Node& AnimatedNode() const;

    IPopupAnimatable& _popupAnimatable;
    std::vector<Ref<ParticleImage>> _particleImages;
    bool _animatable = false;
    Ref<Node> _animatableTransform;
    /// The last request.
    bool _enabled = false;
};

}  // namespace tuckaway
