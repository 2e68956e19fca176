#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tuckaway {

inline constexpr float Pi = std::numbers::pi_v<float>;

constexpr float ToRadians(float degrees)
{
    return degrees * Pi / 180;
}
constexpr float ToDegrees(float radians)
{
    return radians * 180 / Pi;
}
constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped: a `t` beyond 0..1 overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * t;
}

/// Where `value` lies between the two, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// A point, a direction, a size or a scale. The game is flat: there is no third axis.
struct Vec2 {
    float x = 0;
    float y = 0;

    float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero when too short to have a direction.
    Vec2 Normalized() const
    {
        const float length = Length();
        return length > 0.00001f ? *this / length : Vec2{};
    }
    /// Degrees, counter-clockwise from the x axis.
    float Angle() const { return ToDegrees(std::atan2(y, x)); }
    Vec2 Rotated(float degrees) const
    {
        const float cos = std::cos(ToRadians(degrees));
        const float sin = std::sin(ToRadians(degrees));
        return {x * cos - y * sin, x * sin + y * cos};
    }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    friend constexpr Vec2 operator*(float factor, Vec2 vector) { return vector * factor; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr float Dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}
constexpr float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}
constexpr Vec2 Min(Vec2 a, Vec2 b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y)};
}
constexpr Vec2 Max(Vec2 a, Vec2 b)
{
    return {std::max(a.x, b.x), std::max(a.y, b.y)};
}
inline float Distance(Vec2 a, Vec2 b)
{
    return (a - b).Length();
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance)
{
    return Distance(from, to) <= maxDistance ? to : from + (to - from).Normalized() * maxDistance;
}

/// An axis-aligned box, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool Overlaps(const Rect& other) const
    {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }
    constexpr Vec2 ClosestPoint(Vec2 point) const { return Max(min, Min(max, point)); }
    /// Larger by `margin` on every side.
    constexpr Rect Expanded(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
    constexpr Rect Including(Vec2 point) const { return {Min(min, point), Max(max, point)}; }
    constexpr Rect Including(const Rect& other) const { return Including(other.min).Including(other.max); }
    constexpr bool operator==(const Rect&) const = default;
};

/// A flat affine transform: where it takes the two axes and the origin.
struct Matrix {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Matrix From(Vec2 position, float degrees, Vec2 scale)
    {
        const Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2{1, 0}.Rotated(degrees);
        return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
    }

    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
    /// The box around a transformed box.
    Rect Bounds(const Rect& box) const
    {
        const Vec2 size = box.Size();
        return Rect::FromCenter(Point(box.Center()), {std::abs(xAxis.x) * size.x + std::abs(yAxis.x) * size.y,
                                                      std::abs(xAxis.y) * size.x + std::abs(yAxis.y) * size.y});
    }
    /// Of a transform scaled to nothing, the inverse of its move alone.
    constexpr Matrix Inverse() const
    {
        const float area = Cross(xAxis, yAxis);
        Matrix inverse;
        if (area != 0) {
            inverse = {Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
        }
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
    constexpr Matrix operator*(const Matrix& inner) const
    {
        return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
    }
};

}  // namespace tuckaway
