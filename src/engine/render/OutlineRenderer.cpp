/*
 * Keeps a mesh for a filled outline with a border and dashes. `Rebuild` empties the mesh, lets the
 * subclass's `Build` fill it and passes the bounds on to `Renderer`; `Draw` then only places and
 * tints it. Reading fields through `Describe` leaves the mesh as it was.
 */
#include "engine/render/OutlineRenderer.h"

#include "engine/data/Fields.h"

namespace tuckaway {

void OutlineRenderer::Border::Describe(Fields& fields)
{
    fields("width", width);
    fields("color", color);
}

void OutlineRenderer::Dashes::Describe(Fields& fields)
{
    fields("width", width);
    fields.Optional("color", color);
    fields.Optional("length", length);
    fields.Optional("gap", gap);
    fields.Optional("round", round);
}

void OutlineRenderer::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields.Optional("smooth", _smooth);
    fields.Optional("fill", _fill);
    fields.Optional("border", _border);
    fields.Optional("dashes", _dashes);
    fields.Optional("feather", _feather);
}

void OutlineRenderer::Rebuild()
{
    _mesh.Clear();
    Build(_mesh);
    // These bounds decide when it is in view, so they must follow the mesh each time.
    SetLocalBounds(_mesh.Bounds());
}

Outline OutlineRenderer::OutlineThrough(std::span<const Vec2> points, bool closed) const
{
    return _smooth ? Outline::Smooth(points, closed) : Outline::Straight(points, closed);
}

void OutlineRenderer::AddDashes(Mesh& mesh, const Outline& outline) const
{
    if (_dashes.width > 0) {
        for (const Outline& dash : outline.Dashes(_dashes.length, _dashes.gap)) {
            // Dashes keep hard edges apart from the mesh's own one-pixel fade.
            mesh.AddStroke(dash, _dashes.width, _dashes.color, 0, _dashes.round);
        }
    }
}

void OutlineRenderer::Draw(DrawList& list, const Matrix& worldToScreen) const
{
    _mesh.Draw(list, worldToScreen * GetNode().LocalToWorld(), GetColor());
}

}  // namespace tuckaway
