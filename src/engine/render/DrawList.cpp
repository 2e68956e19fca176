/*
 * Turns sprites, bitmaps and plain shapes into one list of vertices and indices that a single
 * atlas texture serves. `Begin` comes first in a frame and resets the list, the clips and the
 * atlas's frame. Shapes then get their uv from the atlas and are cut to the topmost clip before
 * they are appended, in screen units with y upwards. `ToPixels` comes last and only once, since it
 * converts the stored vertices in place.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Picture.h"

#include <array>
#include <cmath>

namespace tuckaway {
namespace {

using Vertex = DrawList::Vertex;

std::uint8_t ToByte(float share)
{
    return static_cast<std::uint8_t>(std::lround(Clamp01(share) * 255));
}

Pixel ToPixel(Color color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Vec2 PointOf(const Rect& box, Vec2 share)
{
    return box.min + box.Size() * share;
}

/// Larger on every side by a share of its size.
Rect Grown(const Rect& box, Vec2 share)
{
    return {PointOf(box, -share), PointOf(box, Vec2{1, 1} + share)};
}

Vertex Between(const Vertex& from, const Vertex& to, float t)
{
    const auto mix = [t](float a, float b) { return static_cast<std::uint8_t>(std::lround(Lerp(a, b, t))); };
    return {Lerp(from.position, to.position, t),
            {mix(from.color.r, to.color.r), mix(from.color.g, to.color.g), mix(from.color.b, to.color.b),
             mix(from.color.a, to.color.a)},
            Lerp(from.uv, to.uv, t)};
}

/// Keeps the part of the polygon that lies on the `inward` side of a line through `point`.
void CutPolygon(const std::vector<Vertex>& polygon, Vec2 point, Vec2 inward, std::vector<Vertex>& kept)
{
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = Dot(from.position - point, inward);
        const float toDepth = Dot(to.position - point, inward);
        if (fromDepth >= 0) {
            kept.push_back(from);
        }
        // The edge crosses the line where the depth reaches 0: depths of 3 and -1 give 3 / (3 +
        // 1), so 0.75 of the way. As just one of the two is negative, the divisor is not 0.
        if ((fromDepth >= 0) != (toDepth >= 0)) {
            kept.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
        }
    }
}

}  // namespace

DrawList::DrawList(Atlas& atlas) : _atlas(atlas) {}

void DrawList::Begin(Vec2 screenSize, float pixelsPerUnit)
{
    _screenSize = screenSize;
    _pixelsPerUnit = pixelsPerUnit;
    // The whole screen is the lowest clip, and later ones are cut against it, so it has to stay on
    // the stack.
    _clips = {{{}, screenSize}};
    _vertices.clear();
    _indices.clear();
    _atlas.BeginFrame();
}

void DrawList::Add(Sprite sprite, const Matrix& toScreen, const Rect& box, const Paint& paint)
{
    if (sprite && Shows(toScreen, box, paint.color)) {
        // The quad reaches a pixel into the clear margin, or its own edge would cut the ink's smooth one.
        const auto [uv, pixel] = Place(sprite, toScreen, box.Size(), paint.silhouette);
        AddQuad(toScreen, Grown(box, pixel), Grown(uv, pixel), ToPixel(paint.color));
    }
}

void DrawList::AddSliced(Sprite sprite, const Matrix& toScreen, const Rect& box, const Paint& paint, float borderScale)
{
    if (!sprite.IsSliced()) {
        Add(sprite, toScreen, box, paint);
        return;
    }
    if (box.Width() <= 0 || box.Height() <= 0 || !Shows(toScreen, box, paint.color)) {
        return;
    }
    const Borders slice = sprite.Slice();
    const Vec2 size = sprite.Size();
    const Vec2 low{slice.left, slice.bottom};
    const Vec2 high{slice.right, slice.top};
    // Shrinks borders that would overlap: 30 of them at scale 1 in a room of 20 get 20 / 30, so
    // they just meet and the middle is left with nothing. Without borders the test fails, and
    // nothing is divided by 0.
    const auto fitted = [borderScale](float room, float borders) {
        return borders * borderScale > room ? room / borders : borderScale;
    };
    const Vec2 scale{fitted(box.Width(), low.x + high.x), fitted(box.Height(), low.y + high.y)};
    // The density follows the border scale and not the box, since the corners are drawn at that
    // scale however far the box stretches.
    const auto [uv, pixel] = Place(sprite, toScreen, size * scale, paint.silhouette);

    const Vec2 rim = pixel * size * scale;
    const Vec2 perUnit{1 / size.x, 1 / size.y};
    const Rect outerUv = Grown(uv, pixel);
    // Only the outer lines reach out by a pixel; the inner ones lie on the slice borders, where
    // neighbouring cells must meet.
    const std::array lines{box.min - rim, box.min + low * scale, box.max - high * scale, box.max + rim};
    const std::array uvLines{outerUv.min, PointOf(uv, low * perUnit), PointOf(uv, (size - high) * perUnit),
                             outerUv.max};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& grid) {
                return Rect{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
            };
            AddQuad(toScreen, cell(lines), cell(uvLines), ToPixel(paint.color));
        }
    }
}

void DrawList::AddCut(Sprite sprite, const Matrix& toScreen, const Rect& box, std::span<const CutCorner> corners,
                      const Paint& paint)
{
    // The outline is filled as a fan from its first corner, so it needs three corners and has to
    // be one that such a fan covers, as a convex one is.
    if (!sprite || corners.size() < 3 || !Shows(toScreen, box, paint.color)) {
        return;
    }
    const Rect uv = Place(sprite, toScreen, box.Size(), paint.silhouette).uv;
    _corners.clear();
    for (const CutCorner& corner : corners) {
        _corners.push_back({toScreen.Point(PointOf(box, corner.at)),
                            ToPixel(paint.color.WithAlpha(paint.color.a * corner.alpha)), PointOf(uv, corner.at)});
    }
    AddPolygon(_corners);
}

void DrawList::AddTile(Sprite sprite, const Matrix& toScreen, const Rect& box, const Paint& paint)
{
    if (sprite && Shows(toScreen, box, paint.color)) {
        const auto [uv, pixel] = Place(sprite, toScreen, box.Size(), paint.silhouette);
        // The uv shrinks by half a pixel while the box keeps its edges. Filtering would otherwise
        // mix the clear margin into the edge and leave a seam between tiles.
        AddQuad(toScreen, box, Grown(uv, -pixel / 2), ToPixel(paint.color));
    }
}

void DrawList::Add(const Bitmap& bitmap, const Matrix& toScreen, const Rect& box, Color color)
{
    if (!bitmap.pixels.empty() && Shows(toScreen, box, color)) {
        // Half a pixel in, so that filtering never reaches the neighbour in the atlas.
        const Vec2 inset{-0.5f / static_cast<float>(bitmap.width), -0.5f / static_cast<float>(bitmap.height)};
        // Box and uv shrink by the same share, so the pixels keep their size and place: at a width
        // of 100, both run from 0.005 to 0.995.
        AddQuad(toScreen, Grown(box, inset), Grown(_atlas.Place(bitmap), inset), ToPixel(color));
    }
}

void DrawList::AddRect(const Matrix& toScreen, const Rect& box, Color color)
{
    if (Shows(toScreen, box, color)) {
        AddQuad(toScreen, box, {_atlas.White(), _atlas.White()}, ToPixel(color));
    }
}

void DrawList::AddTriangles(const Matrix& toScreen, std::span<const ColoredPoint> points, std::span<const int> indices,
                            Color tint)
{
    const Vec2 white = _atlas.White();
    bool allInside = true;
    _corners.clear();
    for (const ColoredPoint& point : points) {
        _corners.push_back({toScreen.Point(point.at), ToPixel(point.color * tint), white});
        allInside = allInside && Clip().Contains(_corners.back().position);
    }
    // With every point inside, the points are shared through the given indices, moved by what the
    // list already holds: after 100 vertices, index 2 becomes 102. Otherwise each triangle is cut
    // alone and gets its own vertices.
    if (allInside) {
        const int first = static_cast<int>(_vertices.size());
        _vertices.insert(_vertices.end(), _corners.begin(), _corners.end());
        for (const int index : indices) {
            _indices.push_back(first + index);
        }
        return;
    }
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const auto corner = [&](std::size_t n) { return _corners[static_cast<std::size_t>(indices[i + n])]; };
        AddPolygon(std::array{corner(0), corner(1), corner(2)});
    }
}

void DrawList::PushClip(const Rect& screenBox)
{
    // A new clip can only narrow the one below: 50 to 150 inside 0 to 100 leaves 50 to 100.
    _clips.push_back({Max(Clip().min, screenBox.min), Min(Clip().max, screenBox.max)});
}

void DrawList::PopClip()
{
    _clips.pop_back();
}

void DrawList::ToPixels(Vec2 topLeft)
{
    for (Vertex& vertex : _vertices) {
        // Turns y to run downwards: at a screen height of 320 and 2 pixels to a unit, a y of 300
        // lands 40 pixels below `topLeft`.
        vertex.position = topLeft + Vec2{vertex.position.x, _screenSize.y - vertex.position.y} * _pixelsPerUnit;
    }
}

bool DrawList::Shows(const Matrix& toScreen, const Rect& box, Color color) const
{
    const Vec2 size = box.Size();
    // The product is 0 for a box or a matrix without area. The corners are sorted for the overlap
    // test, as a mirrored box has its min beyond its max.
    return color.a > 0 && Cross(toScreen.xAxis, toScreen.yAxis) * size.x * size.y != 0 &&
           toScreen.Bounds({Min(box.min, box.max), Max(box.min, box.max)}).Overlaps(Clip());
}

Atlas::Region DrawList::Place(Sprite sprite, const Matrix& toScreen, Vec2 drawnSize, bool silhouette)
{
    const Picture& picture = *sprite.GetPicture();
    // The more stretched direction decides, so that neither is blurred: with axes of length 1, a
    // picture of 100 by 50 drawn at 200 by 50 gives 2.
    const float scale = std::max(toScreen.xAxis.Length() * std::abs(drawnSize.x) / picture.bounds.Width(),
                                 toScreen.yAxis.Length() * std::abs(drawnSize.y) / picture.bounds.Height());
    return _atlas.Place(picture, scale * _pixelsPerUnit, silhouette);
}

void DrawList::AddQuad(const Matrix& toScreen, const Rect& box, const Rect& uv, Pixel color)
{
    AddPolygon(std::array{Vertex{toScreen.Point(box.min), color, uv.min},
                          Vertex{toScreen.Point({box.max.x, box.min.y}), color, {uv.max.x, uv.min.y}},
                          Vertex{toScreen.Point(box.max), color, uv.max},
                          Vertex{toScreen.Point({box.min.x, box.max.y}), color, {uv.min.x, uv.max.y}}});
}

void DrawList::AddPolygon(std::span<const Vertex> corners)
{
    Rect bounds{corners[0].position, corners[0].position};
    for (const Vertex& corner : corners) {
        bounds = bounds.Including(corner.position);
    }
    const Rect& clip = Clip();
    if (clip.Contains(bounds.min) && clip.Contains(bounds.max)) {
        AddFan(corners);
    } else if (clip.Overlaps(bounds)) {
        _unclipped.assign(corners.begin(), corners.end());
        // The two buffers take turns, as a cut empties its target before it reads its source. Four
        // cuts are an even number, so the result ends in `_unclipped`.
        CutPolygon(_unclipped, clip.min, {1, 0}, _clipped);
        CutPolygon(_clipped, clip.min, {0, 1}, _unclipped);
        CutPolygon(_unclipped, clip.max, {-1, 0}, _clipped);
        CutPolygon(_clipped, clip.max, {0, -1}, _unclipped);
        AddFan(_unclipped);
    }
}

void DrawList::AddFan(std::span<const Vertex> corners)
{
    const int first = static_cast<int>(_vertices.size());
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    // Four corners stored from 10 on give the triangles 10, 11, 12 and 10, 12, 13. Fewer than
    // three corners give no triangle.
    for (int last = first + 2; last < static_cast<int>(_vertices.size()); ++last) {
        _indices.push_back(first);
        _indices.push_back(last - 1);
        _indices.push_back(last);
    }
}

}  // namespace tuckaway
