/*
 * Packs pictures and bitmaps into one texture as they are first drawn, and gives back where they
 * lie in it. Each remembers its place in a slot stamped with the atlas's generation, so `Clear`
 * makes all slots stale at once by taking a new generation. `BeginFrame` must come before the
 * first `Place`, since it creates the texture. When something does not fit, `_full` is set, and
 * `MakeRoom` then clears, grows or lowers the sharpness.
 */
#include "engine/render/Atlas.h"

#include "engine/render/SheetFile.h"

#include <algorithm>

namespace tuckaway {
namespace {

constexpr int FirstSide = 2048;
constexpr int LargestSide = 4096;
constexpr int WhiteSide = 4;

/// A texture that is full again within this many frames is too small for what is on the screen.
constexpr int ThrashingFrames = 2;

/// Drawn pixel for pixel, a picture blurs whenever it lies between two pixels; a little denser, it stays crisp.
/// Large pictures do without, to save room. Beyond twice as dense, filtering skips pixels and edges crawl.
constexpr float Oversampling = 1.2f;
constexpr float LeastSampling = 0.99f;
constexpr float MostSampling = 2.01f;
constexpr float LargePixelCount = 400 * 400;

/// No two atlases share one, as a picture may outlive the atlas that it was packed in.
std::uint32_t NextGeneration()
{
    // The first one given out is 1, which leaves 0 for an atlas that has not begun a frame.
    static std::uint32_t last = 0;
    return ++last;
}

}  // namespace

Atlas::Atlas(IAtlasTexture& texture) : _texture(texture), _width(FirstSide), _height(FirstSide) {}

void Atlas::BeginFrame()
{
    if (_generation == 0) {
        _texture.Resize(_width, _height);
        Clear();
    }
    ++_framesSinceClear;
}

Atlas::Region Atlas::Place(const Picture& picture, float scale, bool silhouette)
{
    const std::size_t index = ChooseLevel(picture, scale * _sharpness, silhouette);
    const Picture::Level& level = picture.levels[index];
    AtlasSlot& slot = picture.slots[index][silhouette];
    // After a failed store no more pictures are read until `Clear`; the region returned for one
    // that is not packed does not show its pixels.
    if (!Holds(slot) && !_full) {
        Bitmap bitmap = SheetFile::ReadPixels(picture, level);
        if (silhouette) {
            for (Pixel& pixel : bitmap.pixels) {
                // Only the alpha is kept, so the shape takes on whatever colour it is drawn with.
                pixel = {255, 255, 255, pixel.a};
            }
        }
        Store(bitmap, slot);
    }
    return {Uv(slot, level.width, level.height, Picture::Margin),
            {1.0f / static_cast<float>(level.width - 2 * Picture::Margin),
             1.0f / static_cast<float>(level.height - 2 * Picture::Margin)}};
}

Rect Atlas::Place(const Bitmap& bitmap)
{
    if (!Holds(bitmap.slot)) {
        Store(bitmap, bitmap.slot);
    }
    return Uv(bitmap.slot, bitmap.width, bitmap.height, 0);
}

Vec2 Atlas::White() const
{
    // The empty slot stands for the corner at 0, 0, where `Clear` puts the white block before
    // anything else. The centre keeps filtering away from its neighbours.
    return Uv({}, WhiteSide, WhiteSide, 0).Center();
}

void Atlas::MakeRoom()
{
    if (_framesSinceClear > ThrashingFrames) {
        _sharpness = 1;
    } else if (_height < LargestSide) {
        (_width < LargestSide ? _width : _height) *= 2;
        _texture.Resize(_width, _height);
    } else {
        _sharpness /= 2;
    }
    Clear();
}

void Atlas::Clear()
{
    _generation = NextGeneration();
    _full = false;
    _framesSinceClear = 0;
    // Must be reset before the white block is stored, so that it lands in the corner.
    _skyline = {{0, 0}};
    const Bitmap white{WhiteSide, WhiteSide,
                       std::vector(std::size_t{WhiteSide} * WhiteSide, Pixel{255, 255, 255, 255})};
    Store(white, white.slot);
}

std::size_t Atlas::ChooseLevel(const Picture& picture, float scale, bool silhouette) const
{
    const Vec2 pixels = picture.bounds.Size() * scale;
    const float wanted = scale * (pixels.x * pixels.y > LargePixelCount ? LeastSampling : Oversampling);
    std::size_t best = 0;
    // Levels run from dense to sparse, and the last one that is still dense enough wins. For a
    // small picture at scale 1, densities of 2, 1.5 and 1 give 1.5, as 1.2 is wanted. If none is
    // dense enough, the first is taken.
    while (best + 1 < picture.levels.size() && picture.levels[best + 1].density >= wanted) {
        ++best;
    }
    if (Holds(picture.slots[best][silhouette])) {
        return best;
    }
    // What pulses or zooms should not be packed at every density that it passes.
    for (std::size_t index = 0; index < picture.levels.size(); ++index) {
        const float sampling = picture.levels[index].density / scale;
        if (sampling >= LeastSampling && sampling <= MostSampling && Holds(picture.slots[index][silhouette])) {
            return index;
        }
    }
    return best;
}

void Atlas::Store(const Bitmap& bitmap, AtlasSlot& slot)
{
    if (Allocate(bitmap.width, bitmap.height, slot)) {
        _texture.Upload(slot.x, slot.y, bitmap);
    } else {
        _full = true;
    }
}

// The skyline lists, from left to right, where each step begins and how far down it is filled. A
// bitmap goes where its top can lie highest, the leftmost on a tie, and gaps it covers are lost
// until `Clear`. After the 4 x 4 white block the steps are {0, 4} and {4, 0}; a bitmap of 100 x 50
// goes to 4, 0 and leaves {0, 4}, {4, 50}, {104, 0}.
bool Atlas::Allocate(int width, int height, AtlasSlot& slot)
{
    Step best{0, _height};
    for (auto first = _skyline.begin(); first != _skyline.end() && first->x + width <= _width; ++first) {
        int y = 0;
        for (auto step = first; step != _skyline.end() && step->x < first->x + width; ++step) {
            y = std::max(y, step->y);
        }
        if (y < best.y) {
            best = {first->x, y};
        }
    }
    if (best.y + height > _height) {
        return false;
    }

    const int right = best.x + width;
    const auto first = std::ranges::lower_bound(_skyline, best.x, {}, &Step::x);
    const auto last = std::ranges::upper_bound(_skyline, right, {}, &Step::x);
    // The step that reaches past the right edge goes on from there at its old depth, which must be
    // read before the erase.
    const Step after{right, std::prev(last)->y};
    _skyline.insert(_skyline.erase(first, last), {Step{best.x, best.y + height}, after});
    slot = {_generation, best.x, best.y};
    return true;
}

Rect Atlas::Uv(const AtlasSlot& slot, int width, int height, int margin) const
{
    const auto point = [this](int x, int y) {
        return Vec2{static_cast<float>(x) / static_cast<float>(_width),
                    static_cast<float>(y) / static_cast<float>(_height)};
    };
    // Rows count downwards in the texture, so the first corner, the bottom left, has the larger y.
    return {point(slot.x + margin, slot.y + height - margin), point(slot.x + width - margin, slot.y + margin)};
}

}  // namespace tuckaway
