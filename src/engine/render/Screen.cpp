/*
 * Fits the logical screen into the window and converts points between the two, turning y over on
 * the way.
 */
#include "engine/render/Screen.h"

namespace tuckaway {
namespace {

constexpr float WidestAspect = 3.0f / 4;
constexpr float NarrowestAspect = 9.0f / 21;

}  // namespace

void Screen::SetWindowSize(int width, int height)
{
    // At least one pixel, so that nothing below divides by zero.
    _windowWidth = std::max(width, 1);
    _windowHeight = std::max(height, 1);
    const Vec2 window{static_cast<float>(_windowWidth), static_cast<float>(_windowHeight)};
    // A 1000 by 1000 window uses 750 by 1000, with bars of 125 at the sides and a logical height
    // of 1440.
    const Vec2 used = Min(window, {std::round(window.y * WidestAspect), std::round(window.x / NarrowestAspect)});
    const Vec2 bars{std::floor((window.x - used.x) / 2), std::floor((window.y - used.y) / 2)};
    _viewport = {bars, bars + used};
    _size = {LogicalWidth, LogicalWidth * used.y / used.x};
}

Vec2 Screen::FromWindow(Vec2 pixel) const
{
    return Vec2{pixel.x - _viewport.min.x, _viewport.max.y - pixel.y} / PixelsPerUnit();
}

Vec2 Screen::ToWindow(Vec2 screenPoint) const
{
    const Vec2 pixels = screenPoint * PixelsPerUnit();
    return {_viewport.min.x + pixels.x, _viewport.max.y - pixels.y};
}

}  // namespace tuckaway
