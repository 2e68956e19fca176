/*
 * Lays items end to end along one axis in two passes: the first adds up fixed sizes and gaps, the
 * second sizes the items and places them from a running edge. Items that stretch along the line
 * split the spare room equally. A row first limits its fitting texts, which sets their widths, and
 * then runs the shared pass, which reads those widths back as item sizes.
 */
#include "engine/ui/LineLayout.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Text.h"

namespace tuckaway {

void LineLayout::Arrange()
{
    const Axis across = _along == &Vec2::x ? &Vec2::y : &Vec2::x;
    const std::vector<RectTransform*> items = Items();
    // A group that fits its items takes its size from theirs, so nothing may stretch along it:
    // each would wait for the other.
    const auto isSpringy = [&](const RectTransform* item) { return !_fit && item->Stretches(_along); };

    Vec2 block;
    block.*_along = Gaps(items.size());
    for (const RectTransform* item : items) {
        block.*_along += isSpringy(item) ? 0 : item->Size().*_along;
    }
    if (_fit) {
        Vec2 size = GetRectTransform().Size();
        size.*_along = block.*_along + _padding.Total().*_along;
        GetRectTransform().SetSize(size);
    }

    const Rect inner = Inner();
    const auto springs = static_cast<float>(std::ranges::count_if(items, isSpringy));
    // With 500 of room, 300 taken by fixed items and gaps, and two springs, 200 is spare and each
    // spring gets 100. An overfull line leaves springs at zero.
    const float spare = springs > 0 ? std::max(inner.Size().*_along - block.*_along, 0.0f) : 0;
    block.*_along += spare;

    const bool downwards = _along == &Vec2::y;
    const float direction = downwards ? -1 : 1;
    float edge = downwards ? Aligned(block, inner).max.y : Aligned(block, inner).min.x;
    for (RectTransform* item : items) {
        Vec2 size = item->Size();
        if (isSpringy(item)) {
            size.*_along = spare / springs;
        }
        if (item->Stretches(across)) {
            size.*across = inner.Size().*across;
        }
        item->SetSize(size);

        Vec2 center = Aligned(size, inner).Center();
        center.*_along = edge + direction * size.*_along / 2;
        Put(*item, center);
        edge += direction * (size.*_along + _spacing.*_along);
    }
}

float LineLayout::Gaps(std::size_t itemCount) const
{
    // The count is unsigned, so subtracting one from zero would wrap round to a huge number.
    return itemCount > 0 ? _spacing.*_along * static_cast<float>(itemCount - 1) : 0;
}

void RowLayout::Arrange()
{
    const std::vector<RectTransform*> items = Items();
    std::vector<Text*> texts;
    float room = Inner().Width() - Gaps(items.size());
    for (const RectTransform* item : items) {
        if (auto* text = item->GetNode().TryGet<Text>(); text && text->FitsItsWidth() && !_fit) {
            texts.push_back(text);
        } else if (!item->Stretches(&Vec2::x)) {
            room -= item->Width();
        }
    }
    // The short ones first, so that a price keeps its size and the long label beside it shrinks.
    std::ranges::sort(texts, {}, &Text::UnbrokenWidth);
    // Each text may take an equal part of what is still left, and what a short one leaves over
    // goes to the rest. With 300 of room and texts of 80 and 400, the first is limited to 150 but
    // takes 80, and the second gets 220.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i]->LimitWidth(std::max(room, 0.0f) / static_cast<float>(texts.size() - i));
        room -= texts[i]->GetRectTransform().Width();
    }
    LineLayout::Arrange();
}

TUCKAWAY_COMPONENT(RowLayout);
TUCKAWAY_COMPONENT(ColumnLayout);

}  // namespace tuckaway
