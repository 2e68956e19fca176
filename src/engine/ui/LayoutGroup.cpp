/*
 * Holds what layouts share: spacing, padding, alignment and the list of children to place.
 * Building, resizing and changes to the children all end in `RequestArrange`.
 */
#include "engine/ui/LayoutGroup.h"

namespace tuckaway {

void LayoutGroup::Describe(Fields& fields)
{
    fields.Optional("spacing", _spacing);
    fields.Optional("padding", _padding);
    fields.Optional("align", _align);
    fields.Optional("fit", _fit);
}

void LayoutGroup::OnBuilt()
{
    Widget::OnBuilt();
    RequestArrange();
}

std::vector<RectTransform*> LayoutGroup::Items() const
{
    std::vector<RectTransform*> items;
    for (const Node* child : GetNode().Children()) {
        // Inactive and free children are left out, so they take up no place.
        if (auto* rect = child->TryGet<RectTransform>(); rect && child->IsActive() && !rect->IsFree()) {
            items.push_back(rect);
        }
    }
    return items;
}

Rect LayoutGroup::Aligned(Vec2 size, const Rect& room) const
{
    // A block 100 wide in a room of 300, with a share of 0.5, starts 100 from the left.
    const Vec2 corner = room.min + (room.Size() - size) * _align.share;
    return {corner, corner + size};
}

void LayoutGroup::Put(RectTransform& item, Vec2 center)
{
    // A node's position need not be its rectangle's centre, so the offset between them is taken
    // off.
    item.GetNode().SetLocalPosition(center - item.LocalRect().Center());
}

}  // namespace tuckaway
