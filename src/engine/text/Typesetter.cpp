/*
 * Turns a text request into placed lines of glyphs with Pango and paints them into a bitmap with
 * Cairo. Shape calls ShapeAt at the wanted size first and, when that is too large, at sizes found
 * by halving the range down to the minimum. Each layout is made at ShapingSize, so its measures
 * must pass through ToUnits before they are compared with a box. The resulting ShapedText shares
 * constant Lines, which own the layout that their glyphs belong to. Font contexts stay in the
 * Typesetter, one for each language and direction, for later calls.
 */
#include "engine/text/Typesetter.h"

#include "engine/core/Strings.h"
#include "engine/text/Unicode.h"

#include <pango/pangocairo.h>

#include <map>
#include <optional>
#include <ranges>

namespace tuckaway {

namespace {

// Makes a C release function a deleter without state, so that an Owned pointer frees its object on
// every way out.
template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

template <class T, auto Release = g_object_unref>
using Owned = std::unique_ptr<T, Releaser<Release>>;

// Shares of the font size.
constexpr float BaselineDepth = 0.85f;
constexpr float Emboldening = 0.022f;

// Slack in screen units. It widens the wrapping width as well as the check in FitsIn, so that a
// line that fills the wrapping width still counts as fitting.
constexpr float FitTolerance = 0.5f;

/// Every size is shaped at this one and scaled: looking up a font costs far more than shaping a line.
constexpr float ShapingSize = 64;

struct Script {
    std::string_view language;
    std::string_view hanRegion;
    float lineSpacing;
};

constexpr Script DefaultScript{"", "SC", 1.2f};
constexpr Script Scripts[] = {
    {"zh-CN", "SC", 1.3f}, {"zh-TW", "TC", 1.3f}, {"ja", "JP", 1.3f}, {"ko", "KR", 1.3f},
    {"th", "SC", 1.4f},    {"hi", "SC", 1.35f},   {"ar", "SC", 1.4f}, {"vi", "SC", 1.3f},
};

const Script& ScriptOf(std::string_view language)
{
    // The code must match exactly, region and case included; one that is not listed gets the
    // default.
    const auto* found = std::ranges::find(Scripts, language, &Script::language);
    return found != std::end(Scripts) ? *found : DefaultScript;
}

/// Korean may be broken after any syllable, but reads better broken at its spaces, and so does a name in any script.
void KeepWordsWhole(PangoLayout* layout, std::string_view text)
{
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    for (std::size_t start = 0; start < text.size();) {
        // Each word gets its own byte range without breaks, and the space after it stays outside:
        // "ab cd" gives 0 to 2 and 3 to 5.
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        PangoAttribute* word = pango_attr_allow_breaks_new(false);
        word->start_index = static_cast<guint>(start);
        word->end_index = static_cast<guint>(end);
        // The list takes over the attribute, and the layout holds its own reference to the list,
        // so only the local reference is released here.
        pango_attr_list_insert(attributes.get(), word);
        start = end + 1;
    }
    pango_layout_set_attributes(layout, attributes.get());
}

/// The Latin font is made a little bolder. The others are heavy enough, and their small counters would fill in.
bool IsLatin(std::string_view text)
{
    // Signs that are not letters pass, so a text of digits alone counts as Latin.
    return std::ranges::all_of(DecodeUtf8(text), [](char32_t character) {
        return !g_unichar_isalpha(character) || g_unichar_get_script(character) == G_UNICODE_SCRIPT_LATIN;
    });
}

void SetSource(cairo_t* cairo, Color color)
{
    cairo_set_source_rgb(cairo, color.r, color.g, color.b);
}

}  // namespace

// The line pointers belong to `layout`, which must therefore live as long as they do and stay
// unchanged after its lines were read.
struct ShapedText::Lines {
    struct Line {
        PangoLayoutLine* glyphs;
        /// Where its baseline starts, from the block's top left corner, y down.
        Vec2 start;
        float width;
    };

    // Pango counts in 1/PANGO_SCALE of a unit: 64 * PANGO_SCALE at a font size of 32 becomes 32
    // screen units.
    float ToUnits(int shaped) const { return static_cast<float>(shaped) / PANGO_SCALE * fontSize / ShapingSize; }

    /// Grows the block to the ink of its letters and moves the lines down into it, so that the accents above a
    /// Vietnamese capital and the tails below a "p" stay in the box.
    void HoldInk()
    {
        // Starting from the block's own edges means that it can only grow. Ink is measured from
        // the baseline, negative above it: with a baseline at 34 and ink from -38, `top` is -4, so
        // the lines move down by 4 and the block gains 4 in height.
        float top = 0;
        float bottom = size.y;
        for (const Line& line : lines) {
            PangoRectangle ink;
            pango_layout_line_get_extents(line.glyphs, &ink, nullptr);
            top = std::min(top, line.start.y + ToUnits(ink.y));
            bottom = std::max(bottom, line.start.y + ToUnits(ink.y + ink.height));
        }
        for (Line& line : lines) {
            line.start.y -= top;
        }
        size.y = bottom - top;
    }

    Owned<PangoLayout> layout;
    std::vector<Line> lines;
    float fontSize = 0;
    Vec2 size;
};

ShapedText::ShapedText(std::shared_ptr<const Lines> lines) : _lines(std::move(lines)) {}

float ShapedText::FontSize() const
{
    return _lines->fontSize;
}

int ShapedText::LineCount() const
{
    return static_cast<int>(_lines->lines.size());
}

Vec2 ShapedText::Size() const
{
    return _lines->size;
}

bool ShapedText::FitsIn(Vec2 box) const
{
    return Size().x <= box.x + FitTolerance && Size().y <= box.y + FitTolerance;
}

int ShapedText::MissingGlyphs() const
{
    return pango_layout_get_unknown_glyphs_count(_lines->layout.get());
}

std::string ShapedText::VisualOrder() const
{
    const std::string_view text = pango_layout_get_text(_lines->layout.get());
    std::string visual;
    // Pango keeps a line's runs in visual order, but the characters within a run in reading order.
    // An odd level marks a right-to-left run, which is why its characters are reversed.
    for (const GSList* run = _lines->lines.front().glyphs->runs; run; run = run->next) {
        const PangoItem& item = *static_cast<const PangoGlyphItem*>(run->data)->item;
        std::u32string characters = DecodeUtf8(text.substr(item.offset, item.length));
        if (item.analysis.level % 2 == 1) {
            std::ranges::reverse(characters);
        }
        visual += EncodeUtf8(characters);
    }
    return WithoutDirectionMarks(visual);
}

bool ShapedText::BreaksAtSpaces() const
{
    const std::string_view text = pango_layout_get_text(_lines->layout.get());
    // The first line has no sign before it to look at. `start_index` is a byte offset into the
    // layout's text, so the byte before it is where the line was broken.
    return std::ranges::all_of(_lines->lines | std::views::drop(1), [&](const Lines::Line& line) {
        const auto start = static_cast<std::size_t>(line.glyphs->start_index);
        return start > 0 && (text[start - 1] == ' ' || text[start - 1] == '\n');
    });
}

Rect ShapedText::Ink() const
{
    std::optional<Rect> ink;
    for (const Lines::Line& line : _lines->lines) {
        PangoRectangle box;
        pango_layout_line_get_extents(line.glyphs, &box, nullptr);
        const Vec2 corner = line.start + Vec2{_lines->ToUnits(box.x), _lines->ToUnits(box.y)};
        const Rect letters{corner, corner + Vec2{_lines->ToUnits(box.width), _lines->ToUnits(box.height)}};
        // The first box is taken as it is, since starting from an empty Rect would pull the origin
        // into the result.
        ink = ink ? ink->Including(letters) : letters;
    }
    return ink.value_or(Rect{});
}

TextBitmap ShapedText::Rasterize(const TextPaint& paint) const
{
    const float scale = paint.pixelsPerUnit;
    // The margin holds the outline, the bolder stroke and one pixel for soft edges: at size 40
    // with an outline of 0.1 it is 4.88 units plus that pixel.
    const Rect ink = Ink().Including(Rect{{}, Size()}).Expanded((paint.outline + Emboldening) * FontSize() + 1 / scale);

    // Rounding outwards to whole pixels cuts nothing off: an extent from -3.2 to 10.1 gives an
    // offset of -4 and a width of 15.
    const Vec2 offset{std::floor(ink.min.x * scale), std::floor(ink.min.y * scale)};
    const int width = static_cast<int>(std::ceil(ink.max.x * scale - offset.x));
    const int height = static_cast<int>(std::ceil(ink.max.y * scale - offset.y));

    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Owned<cairo_t, cairo_destroy> owner(cairo_create(surface.get()));
    cairo_t* cairo = owner.get();
    // The offset is in pixels, so this must come before the scaling to screen units.
    cairo_translate(cairo, -offset.x, -offset.y);
    cairo_scale(cairo, scale, scale);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    for (const Lines::Line& line : _lines->lines) {
        // A baseline on a pixel's edge keeps the feet of the letters sharp.
        cairo_move_to(cairo, line.start.x, std::round(line.start.y * scale) / scale);
        cairo_save(cairo);
        // The glyph outlines come at ShapingSize. Restoring afterwards keeps this scale away from
        // the line widths set below, while the path keeps its scaled points.
        cairo_scale(cairo, FontSize() / ShapingSize, FontSize() / ShapingSize);
        pango_cairo_layout_line_path(cairo, line.glyphs);
        cairo_restore(cairo);
    }
    if (paint.outline > 0) {
        SetSource(cairo, paint.outlineColor);
        // A stroke lies half on each side of the path, hence the doubling. The fill that follows
        // covers the inner half, so the outline has to be painted first.
        cairo_set_line_width(cairo, 2 * paint.outline * FontSize());
        cairo_stroke_preserve(cairo);
    }
    SetSource(cairo, paint.color);
    cairo_fill_preserve(cairo);
    // Cairo paints nothing for a width of 0, so other scripts keep their plain fill.
    cairo_set_line_width(cairo, IsLatin(pango_layout_get_text(_lines->layout.get())) ? Emboldening * FontSize() : 0);
    cairo_stroke(cairo);
    // Cairo requires a flush before the pixels are read directly.
    cairo_surface_flush(surface.get());

    const unsigned char* pixels = cairo_image_surface_get_data(surface.get());
    if (!pixels) {
        return {};
    }
    return {Bitmap::FromPremultiplied(pixels, width, height, cairo_image_surface_get_stride(surface.get())), offset};
}

struct Typesetter::Fonts {
    /// Unhinted, so that a text measures the same at every window size.
    PangoContext* ContextFor(const std::string& language, bool rightToLeft)
    {
        // Looking up a new pair inserts an empty owner, which is filled just below; later calls
        // find the context ready.
        Owned<PangoContext>& context = contexts[{language, rightToLeft}];
        if (!context) {
            context.reset(pango_font_map_create_context(pango_cairo_font_map_get_default()));
            pango_context_set_language(context.get(), pango_language_from_string(language.c_str()));
            pango_context_set_base_dir(context.get(), rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
            // Rounded positions would be scaled along with the glyphs, and the spacing would be
            // off at other sizes.
            pango_context_set_round_glyph_positions(context.get(), false);
            const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
            cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
            cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
            pango_cairo_context_set_font_options(context.get(), options.get());
        }
        return context.get();
    }

    std::map<std::pair<std::string, bool>, Owned<PangoContext>> contexts;
};

Typesetter::Typesetter() : _fonts(std::make_unique<Fonts>()) {}

Typesetter::~Typesetter() = default;

ShapedText Typesetter::Shape(const TextRequest& request)
{
    ShapedText full = ShapeAt(request, request.size);
    if (full.FitsIn(request.box) || request.minSize >= request.size) {
        return full;
    }
    float fitting = request.minSize;
    float tooLarge = request.size;
    // `tooLarge` is a size that did not fit, and `fitting` is one that did, or the minimum. From
    // 20 and 40 the first size tried is 30, and then 35 if that fits. The search ends when they
    // are at most 1 apart.
    while (tooLarge - fitting > 1) {
        const float middle = std::floor((fitting + tooLarge + 1) / 2);
        if (middle >= tooLarge) {
            break;
        }
        (ShapeAt(request, middle).FitsIn(request.box) ? fitting : tooLarge) = middle;
    }
    // When nothing larger fitted, this is the minimum size, which may still overflow the box;
    // FitsIn on the result tells.
    return ShapeAt(request, fitting);
}

ShapedText Typesetter::ShapeAt(const TextRequest& request, float size)
{
    const Script& script = ScriptOf(request.language);
    const std::string text = EncodeUtf8(DecodeUtf8(ReplaceAll(request.text, "<br>", "\n")));
    // The letters decide the direction, not the requested language, so an Arabic name in an
    // English game still runs from right to left.
    const bool rightToLeft = HasRightToLeftLetters(text);

    auto shaped = std::make_shared<ShapedText::Lines>();
    shaped->fontSize = size;
    shaped->layout.reset(pango_layout_new(_fonts->ContextFor(request.language, rightToLeft)));
    PangoLayout* layout = shaped->layout.get();

    const std::string families = fmt::format(
        "Quicksand,Noto Sans,Noto Sans Arabic,Noto Sans Hebrew,Noto Sans Thai,Noto Sans Devanagari,Noto Sans CJK {}",
        script.hanRegion);
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), families.c_str());
    pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
    // An absolute size is in device units instead of points, so the screen's resolution does not
    // enter into it.
    pango_font_description_set_absolute_size(font.get(), ShapingSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());
    // Otherwise Pango would choose a direction for each paragraph from its letters and override
    // the context's.
    pango_layout_set_auto_dir(layout, false);
    pango_layout_set_text(layout, text.c_str(), -1);
    if (request.wrap) {
        // The box is converted to ShapingSize: a width of 200 at size 32 becomes 200.5 * 64 / 32 =
        // 401. The lower bound keeps the width from turning negative, which Pango takes as no
        // wrapping, and the upper one keeps the product below within an int.
        const float width = std::clamp((request.box.x + FitTolerance) * ShapingSize / size, 1.0f, 1e6f);
        pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    }
    if (request.language == "ko" || request.breakAtSpaces) {
        KeepWordsWhole(layout, text);
    }

    for (const GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
        auto* glyphs = static_cast<PangoLayoutLine*>(line->data);
        PangoRectangle box;
        pango_layout_line_get_extents(glyphs, nullptr, &box);
        // Two lines at size 40 with a spacing of 1.2 have their tops at 0 and 48 and make a block
        // 88 high, as the last line adds only the font size.
        const float top = static_cast<float>(shaped->lines.size()) * script.lineSpacing * size;
        shaped->lines.push_back({glyphs, {0, top + BaselineDepth * size}, shaped->ToUnits(box.width)});
        shaped->size = {std::max(shaped->size.x, shaped->lines.back().width), top + size};
    }

    if (request.holdInk) {
        shaped->HoldInk();
    }

    // Right-to-left lines start at the right, also when their block stands at the left of its box.
    const bool flushRight = rightToLeft || request.align == TextAlign::Right;
    const float share = request.align == TextAlign::Center ? 0.5f : flushRight ? 1.0f : 0.0f;
    for (ShapedText::Lines::Line& line : shaped->lines) {
        // This needs the width of the finished block, hence the second pass: a line of 60 in a
        // block of 100 starts at 20 when centered, at 40 when flush right.
        line.start.x = (shaped->size.x - line.width) * share;
    }
    return ShapedText(std::move(shaped));
}

}  // namespace tuckaway
