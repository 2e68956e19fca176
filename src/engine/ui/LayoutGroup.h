#pragma once

#include "engine/ui/Spacing.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace tuckaway {

/// Places its active children, in their order, whenever one of them comes, goes, or changes its size.
class LayoutGroup : public Widget {
public:
    void Describe(Fields& fields) override;
    void OnResized() override { RequestArrange(); }
    void OnChildResized() override { RequestArrange(); }

protected:
    void OnBuilt() override;
    void OnChildrenChanged() override { RequestArrange(); }

    std::vector<RectTransform*> Items() const;
    Rect Inner() const { return _padding.Inside(GetRectTransform().LocalRect()); }
    /// Where a block of this size goes within `room`.
    Rect Aligned(Vec2 size, const Rect& room) const;
    static void Put(RectTransform& item, Vec2 center);

    Vec2 _spacing;
    Padding _padding;
    Spot _align;
    /// Whether its own rectangle grows and shrinks with its children, in the direction in which they are added.
    bool _fit = false;
};

}  // namespace tuckaway
