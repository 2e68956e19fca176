#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sortable.h"

namespace tuckaway {

class DrawList;

/// Something that a `Camera` draws in the world.
class Renderer : public Sortable {
public:
    /// It multiplies all that is drawn.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// The box around it, in the world.
    Rect Bounds() const { return GetNode().LocalToWorld().Bounds(_localBounds); }

    void Describe(Fields& fields) override;

protected:
    explicit Renderer(Stage& stage) : Sortable(stage), _stage(stage) {}

    void OnEnabled() override;
    void OnDisabled() override;

    /// It is drawn only while this box is in view.
    void SetLocalBounds(const Rect& bounds) { _localBounds = bounds; }
    virtual void Draw(DrawList& list, const Matrix& worldToScreen) const = 0;

private:
    friend class Stage;

    Stage& _stage;
    Rect _localBounds;
    Color _color;
    std::size_t _indexOnStage = 0;
};

}  // namespace tuckaway
