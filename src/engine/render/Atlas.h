#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

#include <vector>

namespace tuckaway {

struct Picture;

/// Where the atlas keeps its pixels.
class IAtlasTexture {
public:
    virtual ~IAtlasTexture() = default;

    /// What it held is lost.
    virtual void Resize(int width, int height) = 0;
    virtual void Upload(int x, int y, const Bitmap& bitmap) = 0;
};

/// The one texture that everything is drawn from. A picture is packed when it is first drawn, at the density that its
/// size on the screen calls for. Nothing is ever taken out: when the texture is full it starts again empty, and larger
/// if that happens too often.
class Atlas {
public:
    struct Region {
        /// `min` belongs to the picture's bottom left corner, so its y is the greater.
        Rect uv;
        /// One pixel of the picture, as a share of its width and height.
        Vec2 pixel;
    };

    explicit Atlas(IAtlasTexture& texture);

    void BeginFrame();
    /// `scale` is device pixels to one art unit.
    Region Place(const Picture& picture, float scale, bool silhouette);
    Rect Place(const Bitmap& bitmap);
    /// A point that is plain white.
    Vec2 White() const;

    /// Something of this frame found no room, and its region is wrong.
    bool IsFull() const { return _full; }
    void MakeRoom();
    /// Forgets everything it holds.
    void Clear();

    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    /// The height in use from `x` up to the next step.
    struct Step {
        int x;
        int y;
    };

    std::size_t ChooseLevel(const Picture& picture, float scale, bool silhouette) const;
    bool Holds(const AtlasSlot& slot) const { return slot.generation == _generation; }
    void Store(const Bitmap& bitmap, AtlasSlot& slot);
    bool Allocate(int width, int height, AtlasSlot& slot);
    Rect Uv(const AtlasSlot& slot, int width, int height, int margin) const;

    IAtlasTexture& _texture;
    int _width;
    int _height;
    bool _full = false;
    std::uint32_t _generation = 0;
    int _framesSinceClear = 0;
    /// Below 1 while even the largest texture cannot hold a frame at full sharpness.
    float _sharpness = 1;
    std::vector<Step> _skyline;
};

}  // namespace tuckaway
