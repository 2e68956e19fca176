// bake-art SHEET.svg OUT.sheet: draws each picture of a sheet at the densities that the game chooses from.

#include "SvgSheet.h"
#include "engine/render/SheetFile.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <array>
#include <memory>
#include <optional>
#include <span>

namespace tuckaway {
namespace {

/// Pixels to an art unit: from the closest zoom in a window 1440 high down to the widest in a small one.
constexpr std::array<float, Picture::MaxLevels> Densities{2, 1.41f, 1, 0.71f, 0.5f, 0.35f, 0.25f, 0.18f};
/// No level is larger than this, so each fits the smallest atlas.
constexpr float LargestSide = 2000;
// Limits the area as well as the side: 2000 by 2000 would be 4,000,000 pixels, so a square picture
// stops at about 1581 a side.
constexpr float LargestPixelCount = 2'500'000;

/// Pictures keep within this box. It is searched coarsely first, then closely round what was found.
constexpr Rect Canvas{{-1600, -1600}, {1600, 1600}};
// At this density the whole canvas is 400 by 400 pixels, and one pixel covers 8 art units.
constexpr float CoarseDensity = 0.125f;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Sizes are rounded up so that a part of a pixel at the right or bottom edge still has room. Code
// that needs the true size must ask SizeOf, not reuse the size it passed in.
Surface MakeSurface(Vec2 size)
{
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(size.x)),
                                       static_cast<int>(std::ceil(size.y))),
            cairo_surface_destroy};
}

Vec2 SizeOf(const Surface& surface)
{
    return {static_cast<float>(cairo_image_surface_get_width(surface.get())),
            static_cast<float>(cairo_image_surface_get_height(surface.get()))};
}

// Draws one box of a picture at a given density on a transparent surface. The viewport keeps the
// unrounded size, so the scale stays exact: a box 10.3 wide at density 2 is drawn 20.6 pixels wide
// on a surface of 21.
Surface Render(const SvgSheet& sheet, const SvgSheet::Entry& picture, const Rect& box, float density)
{
    const std::string document = sheet.Isolate(picture, box);
    Surface surface = MakeSurface(box.Size() * density);
    const Context context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, box.Width() * density, box.Height() * density};

    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    // A null handle skips the rendering. Whichever call failed has filled in the error, so its
    // message can be read here.
    if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        throw sheet.Error(picture.line, error->message);
    }
    // Cairo may hold back drawing, and the callers read the pixels directly, so it has to be
    // finished first.
    cairo_surface_flush(surface.get());
    return surface;
}

/// The pixels that hold any ink.
std::optional<Rect> InkOf(const Surface& surface)
{
    // Each pixel is one premultiplied 32-bit value, so zero means fully transparent. Rows are
    // found by the stride, which may be wider than the pixels in them.
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int width = cairo_image_surface_get_width(surface.get());
    std::optional<Rect> ink;
    for (int y = 0; y < cairo_image_surface_get_height(surface.get()); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            data + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface.get()));
        // The ink of a row lies in the half-open range from left to right. For pixels 0 0 5 7 0
        // that is 2 to 4; in an empty row the two meet and the row is skipped.
        int left = 0;
        int right = width;
        while (left < right && row[left] == 0) {
            ++left;
        }
        while (left < right && row[right - 1] == 0) {
            --right;
        }
        if (left < right) {
            const Vec2 start{static_cast<float>(left), static_cast<float>(y)};
            const Vec2 end{static_cast<float>(right), static_cast<float>(y + 1)};
            // The first row with ink starts the box and later rows widen it. If no row has any,
            // the result stays empty and the caller decides what that means.
            ink = ink.value_or(Rect{start, end}).Including(start).Including(end);
        }
    }
    return ink;
}

/// A part of the source, made to fill a surface of about this size.
Surface Resample(const Surface& source, const Rect& part, Vec2 size)
{
    Surface target = MakeSurface(size);
    // A view into the source's pixels, not a copy. It makes the part's own border the edge that
    // padding repeats, so neighbouring pixels do not bleed in.
    const Surface cropped(
        cairo_surface_create_for_rectangle(source.get(), part.min.x, part.min.y, part.Width(), part.Height()),
        cairo_surface_destroy);
    const Context context(cairo_create(target.get()), cairo_destroy);
    // Scaled to the target's rounded size, so the part fills it to the last pixel. This must come
    // before the source is set, because Cairo fixes a source to the scale in force at that moment.
    cairo_scale(context.get(), SizeOf(target).x / part.Width(), SizeOf(target).y / part.Height());
    cairo_set_source_surface(context.get(), cropped.get(), 0, 0);
    // At half size or more, bilinear filtering misses no pixel. Padding keeps a tile solid up to its edge.
    cairo_pattern_set_filter(cairo_get_source(context.get()), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
    cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(context.get());
    cairo_surface_flush(target.get());
    return target;
}

Bitmap ToBitmap(const Surface& surface)
{
    cairo_surface_t* const image = surface.get();
    return Bitmap::FromPremultiplied(cairo_image_surface_get_data(image), cairo_image_surface_get_width(image),
                                     cairo_image_surface_get_height(image), cairo_image_surface_get_stride(image),
                                     Picture::Margin);
}

// Pixels count from the corner of the box: at density 0.125 on the canvas, pixel 200 is -1600 +
// 200 / 0.125 = 0, the picture's origin.
Rect ToArtUnits(const Rect& pixels, const Rect& box, float density)
{
    return {box.min + pixels.min / density, box.min + pixels.max / density};
}

// Renders the picture twice: coarsely to find where it lies, then once at the highest density that
// it may have. Every level is made from that second rendering, and the smaller ones are scaled
// from larger levels.
void BakePicture(const SvgSheet& sheet, const SvgSheet::Entry& picture, SheetFile& baked)
{
    const auto inkOf = [&](const Surface& surface) {
        const std::optional<Rect> ink = InkOf(surface);
        if (!ink) {
            throw sheet.Error(picture.line, fmt::format("\"{}\" draws nothing", picture.id));
        }
        return *ink;
    };
    // One coarse pixel, or 8 art units, is added round the ink so that faint edges missed by the
    // coarse search are not cut off.
    const Rect box =
        ToArtUnits(inkOf(Render(sheet, picture, Canvas, CoarseDensity)).Expanded(1), Canvas, CoarseDensity);

    // A box of 1000 by 1000 allows 2 by its side but only 1.58 by its area, so its levels start at
    // 1.41.
    const float limit = std::min(LargestSide / std::max(box.Width(), box.Height()),
                                 std::sqrt(LargestPixelCount / (box.Width() * box.Height())));
    // Relies on Densities running from high to low, so that everything after the first fit also
    // fits. Even a box as large as the canvas allows about 0.49 and starts at 0.35, so there is at
    // least one level.
    const std::span densities(std::ranges::find_if(Densities, [limit](float density) { return density <= limit; }),
                              Densities.end());
    const Surface full = Render(sheet, picture, box, densities[0]);
    const Rect inkPixels = inkOf(full);
    const Rect ink = ToArtUnits(inkPixels, box, densities[0]);
    const Borders& slice = picture.slice;
    // Slices are in art units, so they are compared with the ink in art units. Slices that exactly
    // meet are allowed.
    if (slice.left + slice.right > ink.Width() || slice.top + slice.bottom > ink.Height()) {
        throw sheet.Error(picture.line, fmt::format("the slices of \"{}\" overlap: it measures {} by {}", picture.id,
                                                    ink.Width(), ink.Height()));
    }

    // SVG counts y downwards and the baked sheet upwards, so the two edges change places as well
    // as sign: -30 to 10 becomes -10 to 30.
    baked.AddPicture(picture.id, {{ink.min.x, -ink.max.y}, {ink.max.x, -ink.min.y}}, slice);
    std::vector<Surface> levels;
    for (const float density : densities) {
        // The first level is the full rendering cropped to its ink, at the same size in pixels.
        if (levels.empty()) {
            levels.push_back(Resample(full, inkPixels, inkPixels.Size()));
        } else {
            // Halving the level before last blurs less than shrinking the last one a little.
            const Surface& source = levels[levels.size() < 2 ? 0 : levels.size() - 2];
            // The level at 1 comes from the one at 2, and 0.71 from 1.41; only the second level
            // shrinks its direct neighbour. Sizes come from the ink each time, so rounding does
            // not add up from level to level.
            levels.push_back(Resample(source, {{}, SizeOf(source)}, ink.Size() * density));
        }
        baked.AddLevel(density, ToBitmap(levels.back()));
    }
}

}  // namespace
}  // namespace tuckaway

// Returns 2 for wrong arguments and 1 for a failure. The sheet is written after every picture has
// been baked, so a faulty picture stops the run before the output is touched.
int main(int argc, char** argv)
{
    using namespace tuckaway;
    if (argc != 3) {
        fmt::print(stderr, "usage: bake-art SHEET.svg OUT{}\n", SheetFile::Extension);
        return 2;
    }
    try {
        const SvgSheet sheet(argv[1]);
        SheetFile baked;
        for (const SvgSheet::Entry& picture : sheet.Pictures()) {
            BakePicture(sheet, picture, baked);
        }
        // A bare file name has no parent path; making it absolute first gives a real folder.
        std::filesystem::create_directories(std::filesystem::absolute(argv[2]).parent_path());
        baked.Write(argv[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
