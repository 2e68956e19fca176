/*
 * Fills an area, strokes its border over the edge and adds dashes on top.
 */
#include "engine/render/ShapeRenderer.h"

#include "engine/render/Stage.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void ShapeRenderer::Describe(Fields& fields)
{
    // This comes first because `OutlineThrough` below depends on the smooth setting it reads.
    OutlineRenderer::Describe(fields);
    Vec2 size;
    // An ellipse wins over a box, and a box over points.
    if (fields.Has("ellipse")) {
        fields("ellipse", size);
        _outline = Outline::Ellipse(size);
    } else if (fields.Has("box")) {
        float cornerRadius = 0;
        fields("box", size);
        fields.Optional("cornerRadius", cornerRadius);
        _outline = Outline::Box(size, cornerRadius);
    } else {
        std::vector<Vec2> points;
        fields("points", points);
        _outline = OutlineThrough(points, true);
    }
}

void ShapeRenderer::Build(Mesh& mesh) const
{
    mesh.AddFill(_outline, _fill, _border.width > 0 ? 0 : _feather);
    // Without a border the width is 0 and `AddStroke` adds nothing.
    mesh.AddStroke(_outline, _border.width, _border.color, _feather, false);
    AddDashes(mesh, _outline);
}

TUCKAWAY_COMPONENT(ShapeRenderer);

}  // namespace tuckaway
