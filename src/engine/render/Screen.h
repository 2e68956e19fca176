#pragma once

#include "engine/core/Math.h"

namespace tuckaway {

/// The logical screen: 1080 units wide, as high as the window's shape makes it, y up from the bottom left.
/// A window wider than 3:4 gets bars at its sides, and one narrower than 9:21 above and below.
class Screen {
public:
    static constexpr float LogicalWidth = 1080;
    static constexpr int DefaultWindowWidth = 540;
    static constexpr int DefaultWindowHeight = 960;

    Screen() { SetWindowSize(DefaultWindowWidth, DefaultWindowHeight); }

    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    float Aspect() const { return _size.x / _size.y; }
    Rect Bounds() const { return {{}, _size}; }

    /// In pixels.
    void SetWindowSize(int width, int height);
    int WindowWidth() const { return _windowWidth; }
    int WindowHeight() const { return _windowHeight; }
    float PixelsPerUnit() const { return _viewport.Width() / LogicalWidth; }
    /// The pixels between the bars, y down.
    const Rect& Viewport() const { return _viewport; }
    /// A pixel of the window, y down, as a screen point.
    Vec2 FromWindow(Vec2 pixel) const;
    Vec2 ToWindow(Vec2 screenPoint) const;

private:
    int _windowWidth = 0;
    int _windowHeight = 0;
    Rect _viewport;
    Vec2 _size;
};

}  // namespace tuckaway
