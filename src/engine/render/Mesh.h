#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Outline.h"

namespace tuckaway {

/// Strokes and fills in plain colour, drawn in the order they were added. Their edges fade out over one pixel at every
/// zoom, and over `feather` besides.
class Mesh {
public:
    void AddStroke(const Outline& outline, float width, Color color, float feather, bool roundEnds);
    void AddFill(Outline outline, Color color, float feather);
    void Clear();

    const Rect& Bounds() const { return _bounds; }
    void Draw(DrawList& list, const Matrix& toScreen, Color tint) const;

private:
    struct Point {
        Vec2 at;
        /// How far it moves from there, in pixels.
        Vec2 nudge;
        Color color;
    };

    /// A long road is cut into pieces, so that those out of sight cost nothing.
    struct Piece {
        Rect bounds;
        std::vector<Point> points;
        std::vector<int> indices;
    };

    /// Joins each row of `across` points to the next.
    void AddStrip(std::span<const Point> points, std::size_t across);
    void AddPiece(std::vector<Point> points, std::vector<int> indices);

    std::vector<Piece> _pieces;
    Rect _bounds;
    mutable std::vector<ColoredPoint> _nudged;
};

}  // namespace tuckaway
