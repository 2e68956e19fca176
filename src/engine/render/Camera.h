#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class DrawList;
class Screen;
class Stage;

/// Looks straight at the world from its node's position. The main camera (`Stage::MainCamera`) is drawn behind all
/// widgets and sees every layer but "OnTop". An on-top camera sees that layer alone, and is drawn where a `CameraImage`
/// stands among the widgets.
class Camera final : public Component {
public:
    Camera(Stage& stage, const Screen& screen);

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _size; }
    void SetOrthographicSize(float size) { _size = size; }
    /// Width over height.
    float Aspect() const;
    /// The part of the world that it shows.
    Rect View() const;

    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color color) { _background = color; }
    bool IsOnTop() const { return _onTop; }
    bool Sees(Layer layer) const { return (layer == _onTopLayer) == _onTop; }

    Matrix WorldToScreenMatrix() const;
    Vec2 WorldToScreenPoint(Vec2 worldPoint) const { return WorldToScreenMatrix().Point(worldPoint); }
    Vec2 ScreenToWorldPoint(Vec2 screenPoint) const;

    void Draw(DrawList& list) const;
    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Stage& _stage;
    const Screen& _screen;
    const Layer _onTopLayer{"OnTop"};
    float _size = 8;
    Color _background = Color::FromRgb(0x8fd14f);
    bool _onTop = false;
};

}  // namespace tuckaway
