#pragma once

#include "engine/core/Math.h"

#include <string>

namespace tuckaway {

class Value;
struct Picture;
struct Reading;
template <class T>
struct Codec;

/// How many of the units that art is drawn in make one world unit. On the screen, one makes one screen unit.
inline constexpr float ArtUnitsPerWorldUnit = 120;

/// The edges of a picture that keep their size when it is stretched.
struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Borders&) const = default;
};

/// A picture of the `SpriteCatalog`, or none. It is only a handle: no pixel is read until it is drawn.
/// Measures are in art units, and those of no picture are zero.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const Picture& picture) : _picture(&picture) {}

    /// Such as "items/farmer/carrot".
    const std::string& Name() const;
    /// The box around the ink, seen from the picture's origin, y up.
    Rect Bounds() const;
    Vec2 Size() const { return Bounds().Size(); }
    Borders Slice() const;
    bool IsSliced() const { return Slice() != Borders{}; }

    const Picture* GetPicture() const { return _picture; }
    explicit operator bool() const { return _picture != nullptr; }
    bool operator==(const Sprite&) const = default;

private:
    const Picture* _picture = nullptr;
};

/// Content gives a picture's name, or null for none.
template <>
struct Codec<Sprite> {
    static void Read(const Value& value, Sprite& sprite, const Reading& reading);
};

}  // namespace tuckaway
