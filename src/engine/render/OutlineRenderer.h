/*
 * Base of renderers that build their mesh ahead of drawing: subclasses supply `Build`, and
 * `OnCreated` runs it through `Rebuild`.
 */
#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace tuckaway {

/// What lines and shapes have in common: a fill, a border round it, and dashes along the outline.
class OutlineRenderer : public Renderer {
public:
    Color Fill() const { return _fill; }

    void Describe(Fields& fields) override;

protected:
    struct Border {
        // Zero means no border; the fill's own edge then takes the feather.
        float width = 0;
        Color color;

        void Describe(Fields& fields);
    };

    struct Dashes {
        float width = 0;
        Color color;
        float length = 0.5f;
        float gap = 0.5f;
        bool round = true;

        void Describe(Fields& fields);
    };

    using Renderer::Renderer;

    void OnCreated() override { Rebuild(); }
    // Call it after changing anything that `Build` reads, or the old mesh and bounds stay in use.
    void Rebuild();
    // Adds to a mesh already emptied, bottom layer first.
    virtual void Build(Mesh& mesh) const = 0;

    Outline OutlineThrough(std::span<const Vec2> points, bool closed) const;
    void AddDashes(Mesh& mesh, const Outline& outline) const;

    Color _fill;
    Border _border;
    float _feather = 0;

private:
    void Draw(DrawList& list, const Matrix& worldToScreen) const override;

    Dashes _dashes;
    bool _smooth = false;
    Mesh _mesh;
};

}  // namespace tuckaway
