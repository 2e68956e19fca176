#pragma once

#include "engine/ui/LayoutGroup.h"

namespace tuckaway {

/// Children one after another, each at its own size. One that stretches across the line is as broad as the line, and
/// those that stretch along it share the room that is left.
class LineLayout : public LayoutGroup {
protected:
    using Axis = float Vec2::*;

    explicit LineLayout(Axis along) : _along(along) {}

    void Arrange() override;
    float Gaps(std::size_t itemCount) const;

private:
    Axis _along;
};

/// From left to right. When it runs out of room, the texts that fit their width give some up.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(&Vec2::x) {}

protected:
    void Arrange() override;
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(&Vec2::y) {}
};

}  // namespace tuckaway
