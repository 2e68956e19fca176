/*
 * Opens SDL's window and renderer, holds the atlas texture, and draws finished lists with it. The
 * constructor starts SDL's video, then makes the window, then the renderer; the texture comes only
 * with `Resize`, which must therefore run before `Upload`. A frame goes through `Draw`, then
 * `ReadPixels` if its picture is wanted, then `Present`.
 */
#include "engine/render/Device.h"

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

// These exist only under the leak checker.
extern "C" [[gnu::weak]] void __lsan_disable();  // NOLINT(bugprone-reserved-identifier): the checker's own names.
extern "C" [[gnu::weak]] void __lsan_enable();   // NOLINT(bugprone-reserved-identifier)

namespace tuckaway {
namespace {

/// The graphics driver never frees some of what it takes. While this lives, that does not count as the game's leak.
struct DriverMayLeak {
    // A weak function that nothing defines has a null address, so without the leak checker both
    // calls fall away.
    DriverMayLeak() { __lsan_disable ? __lsan_disable() : void(); }
    ~DriverMayLeak() { __lsan_enable ? __lsan_enable() : void(); }
};

constexpr Color BarColor = Color::FromRgb(0x4a3343);
constexpr int TitleBarHeight = 40;
constexpr int SmallestWidth = 180;
constexpr int SmallestHeight = 320;
constexpr Uint32 PixelFormat = SDL_PIXELFORMAT_RGBA32;

// `Draw` hands the list's vertices to SDL by a cast, so the two layouts must agree.
static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex) &&
              offsetof(DrawList::Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(DrawList::Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

template <class T>
T* Checked(T* made, const char* what)
{
    if (!made) {
        throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
    }
    return made;
}

int PitchOf(const Bitmap& bitmap)
{
    return bitmap.width * static_cast<int>(sizeof(Pixel));
}

void SetDrawColor(SDL_Renderer* renderer, Color color)
{
    const auto byte = [](float share) { return static_cast<Uint8>(std::lround(Clamp01(share) * 255)); };
    SDL_SetRenderDrawColor(renderer, byte(color.r), byte(color.g), byte(color.b), SDL_ALPHA_OPAQUE);
}

}  // namespace

Device::Video::Video(Kind kind)
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A finger must not also be a mouse, and the click that focuses the window counts as one.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // SDL picks its driver in `SDL_InitSubSystem`, so the choice has to stand before that. The
    // override beats an `SDL_VIDEODRIVER` in the environment, while the plain hint below gives way
    // to it. With that variable set and no display found, SDL is left to follow it.
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY")) {
        // Left to itself, SDL falls back on a driver that shows nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    } else if (!SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("there is no display to open a window on");
    }
    const DriverMayLeak mayLeak;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
    }
}

Device::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Device::Closer::operator()(SDL_Window* window) const
{
    SDL_DestroyWindow(window);
}

void Device::Closer::operator()(SDL_Renderer* renderer) const
{
    SDL_DestroyRenderer(renderer);
}

void Device::Closer::operator()(SDL_Texture* texture) const
{
    SDL_DestroyTexture(texture);
}

Device::Device(Kind kind, const std::string& title, int width, int height) : _video(kind)
{
    if (SDL_Rect usable; kind == Kind::Window && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        // Keeps the proportions in whole numbers: 540 by 960 on a display with 768 usable becomes
        // 728 high and 540 * 728 / 960 = 409 wide. The inner `min` keeps the lower limit from
        // passing the upper one, which `std::clamp` forbids.
        const int fitted = std::clamp(usable.h - TitleBarHeight, std::min(SmallestHeight, height), height);
        width = width * fitted / height;
        height = fitted;
    }
    const DriverMayLeak mayLeak;
    // The window shows only once the renderer is made, which may make it anew.
    const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window.reset(
        Checked(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags),
                "open a window"));
    _renderer.reset(
        Checked(SDL_CreateRenderer(_window.get(), -1, kind == Kind::Window ? SDL_RENDERER_PRESENTVSYNC : 0), "draw"));
    if (kind == Kind::Window) {
        // The minimum never exceeds the size just chosen, so a small window is not forced to grow.
        SDL_SetWindowMinimumSize(_window.get(), std::min(SmallestWidth, width), std::min(SmallestHeight, height));
        SDL_ShowWindow(_window.get());
        // Where the driver cannot wait for the display, SDL would sleep instead, and the host paces frames itself.
        if (SDL_GL_GetSwapInterval() == 0) {
            SDL_RenderSetVSync(_renderer.get(), 0);
        }
    }
}

// Members are destroyed in reverse order: texture, renderer, window, and SDL's video last, as each
// needs what is declared before it.
Device::~Device() = default;

void Device::SetIcon(const Bitmap& icon)
{
    // The surface borrows the icon's pixels, which SDL only reads here, and the window keeps a
    // converted copy, so the surface can go at once.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.pixels.data()), icon.width, icon.height,
                                           SDL_BITSPERPIXEL(PixelFormat), PitchOf(icon), PixelFormat);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Device::Resize(int width, int height)
{
    // Frees the old texture before the new one is made, so that the two never take memory
    // together.
    _texture.reset();
    _texture.reset(Checked(SDL_CreateTexture(_renderer.get(), PixelFormat, SDL_TEXTUREACCESS_STATIC, width, height),
                           "make a texture"));
    // This mode multiplies colour by alpha while drawing, which suits pixels that are not
    // premultiplied.
    SDL_SetTextureBlendMode(_texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(_texture.get(), SDL_ScaleModeLinear);
}

void Device::Upload(int x, int y, const Bitmap& bitmap)
{
    const SDL_Rect place{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(_texture.get(), &place, bitmap.pixels.data(), PitchOf(bitmap));
}

void Device::Draw(const DrawList& list, const Screen& screen, Color background)
{
    SDL_Renderer* const renderer = _renderer.get();
    const Rect& viewport = screen.Viewport();
    // A viewport that differs from the output leaves bars: the whole target is cleared to their
    // colour, then the view's part is filled. Otherwise one clear does it all.
    const bool hasBars = viewport.Size() != Size();
    SetDrawColor(renderer, hasBars ? BarColor : background);
    SDL_RenderClear(renderer);
    if (hasBars) {
        const SDL_FRect between{viewport.min.x, viewport.min.y, viewport.Width(), viewport.Height()};
        SetDrawColor(renderer, background);
        SDL_RenderFillRectF(renderer, &between);
    }
    if (!list.Indices().empty()) {
        SDL_RenderGeometry(renderer, _texture.get(), reinterpret_cast<const SDL_Vertex*>(list.Vertices().data()),
                           static_cast<int>(list.Vertices().size()), list.Indices().data(),
                           static_cast<int>(list.Indices().size()));
    }
}

Bitmap Device::ReadPixels() const
{
    Bitmap bitmap{static_cast<int>(Size().x), static_cast<int>(Size().y)};
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
    const DriverMayLeak mayLeak;
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, PixelFormat, bitmap.pixels.data(), PitchOf(bitmap)) != 0) {
        throw std::runtime_error(fmt::format("cannot read the screen: {}", SDL_GetError()));
    }
    for (Pixel& pixel : bitmap.pixels) {
        // The target's alpha is a leftover of blending, and `Bitmap::SavePng` would darken the
        // colours by it.
        pixel.a = SDL_ALPHA_OPAQUE;
    }
    return bitmap;
}

void Device::Present()
{
    const DriverMayLeak mayLeak;
    SDL_RenderPresent(_renderer.get());
}

Vec2 Device::Size() const
{
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

float Device::PixelDensity() const
{
    int width = 0;
    SDL_GetWindowSize(_window.get(), &width, nullptr);
    // An output 2880 wide in a window of 1440 gives 2. The `max` guards against dividing by a
    // width of 0.
    return Size().x / static_cast<float>(std::max(width, 1));
}

}  // namespace tuckaway
