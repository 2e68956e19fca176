/*
 * Turns outlines into coloured triangles whose edges fade to clear. Strokes and fills are laid out
 * as rows of points, and `AddStrip` joins the rows and cuts them into pieces with their own
 * bounds. Part of each fade is stored as a nudge in pixels, which `Draw` turns into the mesh's own
 * units at the current scale, so zooming needs no new mesh.
 */
#include "engine/render/Mesh.h"

namespace tuckaway {
namespace {

constexpr std::size_t RowsPerPiece = 12;
constexpr int CapSteps = 6;
constexpr int ThinCapSteps = 2;
constexpr float ThinWidth = 0.2f;
constexpr float LongestMitre = 2.5f;

Vec2 LeftOf(Vec2 direction)
{
    return {-direction.y, direction.x};
}

/// To the left of the outline, as far as keeps both neighbouring segments one unit away.
Vec2 MitreAt(const Outline& outline, std::size_t index)
{
    const std::vector<Vec2>& points = outline.points;
    const std::size_t count = points.size();
    const Vec2 before = LeftOf((points[index] - points[(index + count - 1) % count]).Normalized());
    const Vec2 after = LeftOf((points[(index + 1) % count] - points[index]).Normalized());
    if (!outline.closed && (index == 0 || index == count - 1)) {
        return index == 0 ? after : before;
    }
    const Vec2 middle = (before + after).Normalized();
    // Dividing by the cosine of half the turn keeps the full width round a corner: a right angle
    // gives 1 / 0.707, about 1.41. The lower bound stops sharp corners at 2.5, where they would
    // otherwise shoot far out.
    return middle / std::max(Dot(middle, after), 1 / LongestMitre);
}

}  // namespace

void Mesh::AddStroke(const Outline& outline, float width, Color color, float feather, bool roundEnds)
{
    const std::size_t count = outline.points.size();
    if (count < 2 || width <= 0 || color.a <= 0) {
        return;
    }
    const float radius = width / 2;
    const Color clear = color.WithAlpha(0);
    // A closed outline has no ends to round.
    const int capSteps = !roundEnds || outline.closed ? 0 : width < ThinWidth ? ThinCapSteps : CapSteps;
    std::vector<Point> strip;
    const auto addRow = [&](Vec2 at, Vec2 left, Vec2 right) {
        // Across a row the colours run clear, full, full, clear. The nudges move the full edge
        // half a pixel in and the clear one half a pixel out, so even without a feather the fade
        // is one pixel wide, centred on the true edge.
        strip.insert(strip.end(), {{at + left * (radius + feather), left / 2, clear},
                                   {at + left * radius, -left / 2, color},
                                   {at + right * radius, -right / 2, color},
                                   {at + right * (radius + feather), right / 2, clear}});
    };
    const auto addCapRow = [&](std::size_t index, int step) {
        const float degrees = 90.0f * static_cast<float>(step) / static_cast<float>(capSteps);
        const Vec2 left = MitreAt(outline, index);
        // The two sides turn opposite ways: at 90 degrees both point back from the start and meet
        // at the tip, at 0 they are square to the line. Negative steps do the same ahead of the
        // last point.
        addRow(outline.points[index], left.Rotated(degrees), -left.Rotated(-degrees));
    };

    for (int step = capSteps; step > 0; --step) {
        addCapRow(0, step);
    }
    // A closed outline repeats its first row to join the ring.
    for (std::size_t i = 0; i < count + (outline.closed ? 1 : 0); ++i) {
        const Vec2 left = MitreAt(outline, i % count);
        addRow(outline.points[i % count], left, -left);
    }
    for (int step = 1; step <= capSteps; ++step) {
        addCapRow(count - 1, -step);
    }
    AddStrip(strip, 4);
}

void Mesh::AddFill(Outline outline, Color color, float feather)
{
    const std::size_t count = outline.points.size();
    if (count < 3 || color.a <= 0) {
        return;
    }
    outline.closed = true;
    // Counter-clockwise order is what `Triangulate` needs, and it makes the left side the inner
    // one, so the negated mitre points outward.
    if (outline.SignedArea() < 0) {
        std::ranges::reverse(outline.points);
    }
    std::vector<Point> inside;
    std::vector<Point> rim;
    // The extra round closes the rim. The fill gets a repeated last point by it, which no triangle
    // uses.
    for (std::size_t i = 0; i <= count; ++i) {
        const Vec2 at = outline.points[i % count];
        const Vec2 outward = -MitreAt(outline, i % count);
        inside.push_back({at, {}, color});
        rim.insert(rim.end(), {inside.back(), {at + outward * feather, outward, color.WithAlpha(0)}});
    }
    AddPiece(std::move(inside), outline.Triangulate());
    AddStrip(rim, 2);
}

void Mesh::Clear()
{
    _pieces.clear();
    _bounds = {};
}

void Mesh::Draw(DrawList& list, const Matrix& toScreen, Color tint) const
{
    // Device pixels to one unit of the mesh. An axis scale of 100 at 0.5 pixels per unit gives 50,
    // so a nudge of one pixel becomes 0.02. A flattened matrix gives 0 and has no inverse to use
    // below.
    const float scale = std::sqrt(std::abs(Cross(toScreen.xAxis, toScreen.yAxis))) * list.PixelsPerUnit();
    if (scale == 0 || tint.a <= 0) {
        return;
    }
    const float pixel = 1 / scale;
    // Piece bounds leave out the nudges, so the view grows by a pixel to make up for them.
    const Rect view = toScreen.Inverse().Bounds(list.Clip()).Expanded(pixel);
    for (const Piece& piece : _pieces) {
        if (piece.bounds.Overlaps(view)) {
            _nudged.clear();
            for (const Point& point : piece.points) {
                _nudged.push_back({point.at + point.nudge * pixel, point.color});
            }
            list.AddTriangles(toScreen, _nudged, piece.indices, tint);
        }
    }
}

void Mesh::AddStrip(std::span<const Point> points, std::size_t across)
{
    const std::size_t rows = points.size() / across;
    const int stride = static_cast<int>(across);
    for (std::size_t first = 0; first + 1 < rows; first += RowsPerPiece) {
        // Neighbouring pieces share a row, or a gap would show between them: 30 rows become rows 0
        // to 12, 12 to 24 and 24 to 29.
        const auto part = points.subspan(first * across, std::min(RowsPerPiece + 1, rows - first) * across);
        std::vector<int> indices;
        for (int i = 0; i + stride < static_cast<int>(part.size()); ++i) {
            // The last point of a row has no neighbour to its right; joining it to the next index
            // would wrap round to the following row.
            if ((i + 1) % stride != 0) {
                indices.insert(indices.end(), {i, i + 1, i + stride, i + 1, i + stride + 1, i + stride});
            }
        }
        AddPiece({part.begin(), part.end()}, std::move(indices));
    }
}

void Mesh::AddPiece(std::vector<Point> points, std::vector<int> indices)
{
    Rect bounds{points[0].at, points[0].at};
    for (const Point& point : points) {
        bounds = bounds.Including(point.at);
    }
    // The first piece replaces the empty bounds, which would otherwise pull the origin into the
    // box. `points` must not be empty.
    _bounds = _pieces.empty() ? bounds : _bounds.Including(bounds);
    _pieces.push_back({bounds, std::move(points), std::move(indices)});
}

}  // namespace tuckaway
