/*
 * Builds a stroked path and its branches as one mesh. All borders go in first, then all fills,
 * then the dashes, since a mesh draws in the order of adding: the fills cover the borders where
 * branches meet the main line.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Stage.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void LineRenderer::SetPoints(std::vector<Vec2> points)
{
    _points = std::move(points);
    Rebuild();
}

void LineRenderer::Describe(Fields& fields)
{
    OutlineRenderer::Describe(fields);
    fields("points", _points);
    fields("width", _width);
    fields.Optional("branches", _branches);
    fields.Optional("closed", _closed);
    fields.Optional("roundEnds", _roundEnds);
}

void LineRenderer::Build(Mesh& mesh) const
{
    std::vector outlines{OutlineThrough(_points, _closed)};
    for (const std::vector<Vec2>& branch : _branches) {
        outlines.push_back(OutlineThrough(branch, false));
    }
    const bool bordered = _border.width > 0;
    if (bordered) {
        for (const Outline& outline : outlines) {
            // The border shows on both sides, so it counts twice: a width of 0.1 with a border of
            // 0.02 gives 0.14.
            mesh.AddStroke(outline, _width + 2 * _border.width, _border.color, _feather, _roundEnds);
        }
    }
    for (const Outline& outline : outlines) {
        mesh.AddStroke(outline, _width, _fill, bordered ? 0 : _feather, _roundEnds);
    }
    for (const Outline& outline : outlines) {
        AddDashes(mesh, outline);
    }
}

TUCKAWAY_COMPONENT(LineRenderer);

}  // namespace tuckaway
