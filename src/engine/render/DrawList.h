#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Atlas.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

#include <span>
#include <vector>

namespace tuckaway {

struct Paint {
    Color color;
    /// Only the picture's shape is drawn, filled with the colour.
    bool silhouette = false;
};

/// A corner of a piece cut out of a picture: (0, 0) is the picture's bottom left, (1, 1) its top right.
struct CutCorner {
    Vec2 at;
    float alpha = 1;
};

struct ColoredPoint {
    Vec2 at;
    Color color;
};

/// The triangles of one frame, back to front. Everything comes from the one atlas and is clipped here, so that the
/// whole frame is a single draw call.
///
/// Each `toScreen` takes the caller's own coordinates, those of `box`, to screen units. A frame is drawn again when the
/// atlas fills up half way, and most frames of a test are never drawn, so drawing must change nothing in the game.
class DrawList {
public:
    /// In screen units until `ToPixels`.
    struct Vertex {
        Vec2 position;
        Pixel color;
        Vec2 uv;
    };

    explicit DrawList(Atlas& atlas);

    /// Empties the list for a new frame of a screen of this size.
    void Begin(Vec2 screenSize, float pixelsPerUnit);
    /// Device pixels to one screen unit: what text should be rasterised at.
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    /// Stretches the picture's `Bounds` over the box.
    void Add(Sprite sprite, const Matrix& toScreen, const Rect& box, const Paint& paint = {});
    /// Keeps the picture's borders at `borderScale` times their size, less where the box is too small for them.
    void AddSliced(Sprite sprite, const Matrix& toScreen, const Rect& box, const Paint& paint = {},
                   float borderScale = 1);
    /// A convex piece of what `Add` would draw: a bar or a clock partly filled, a band of shine.
    void AddCut(Sprite sprite, const Matrix& toScreen, const Rect& box, std::span<const CutCorner> corners,
                const Paint& paint = {});
    /// As `Add`, with hard edges that leave no seam against the next tile.
    void AddTile(Sprite sprite, const Matrix& toScreen, const Rect& box, const Paint& paint = {});
    /// The bitmap should have a clear pixel all round.
    void Add(const Bitmap& bitmap, const Matrix& toScreen, const Rect& box, Color color = {});
    void AddRect(const Matrix& toScreen, const Rect& box, Color color);
    /// Three indices to a triangle.
    void AddTriangles(const Matrix& toScreen, std::span<const ColoredPoint> points, std::span<const int> indices,
                      Color tint = {});

    /// Until the matching `PopClip`, only what is inside this box of the screen and all earlier ones is drawn.
    void PushClip(const Rect& screenBox);
    void PopClip();
    const Rect& Clip() const { return _clips.back(); }

    /// Turns the finished list into device pixels, y down, with the screen's top left corner at `topLeft`.
    void ToPixels(Vec2 topLeft);
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const int> Indices() const { return _indices; }

private:
    bool Shows(const Matrix& toScreen, const Rect& box, Color color) const;
    Atlas::Region Place(Sprite sprite, const Matrix& toScreen, Vec2 drawnSize, bool silhouette);
    void AddQuad(const Matrix& toScreen, const Rect& box, const Rect& uv, Pixel color);
    void AddPolygon(std::span<const Vertex> corners);
    void AddFan(std::span<const Vertex> corners);

    Atlas& _atlas;
    Vec2 _screenSize;
    float _pixelsPerUnit = 1;
    std::vector<Rect> _clips;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    /// Scratch space, kept to save allocations.
    std::vector<Vertex> _corners;
    std::vector<Vertex> _clipped;
    std::vector<Vertex> _unclipped;
};

}  // namespace tuckaway
