/*
 * Works out columns and rows from the number of items, fits its own height if asked, then aligns
 * the whole block and places each cell from its top left.
 */
#include "engine/ui/GridLayout.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

void GridLayout::Describe(Fields& fields)
{
    LayoutGroup::Describe(fields);
    fields("cell", _cell);
    fields.Optional("columns", _columns);
    fields.Optional("centerLastRow", _centerLastRow);
    // `Arrange` divides by the cell width plus the spacing.
    if (_cell.x <= 0 || _cell.y <= 0) {
        fields.Fail("cell", "must be larger than nothing");
    }
}

void GridLayout::Arrange()
{
    const std::vector<RectTransform*> items = Items();
    const int count = static_cast<int>(items.size());
    const Vec2 step = _cell + _spacing;
    // The last column has no gap after it, so one spacing is added to the width: 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3.
    const int columns =
        _columns > 0 ? _columns : std::max(1, static_cast<int>((Inner().Width() + _spacing.x) / step.x));
    const int rows = (count + columns - 1) / columns;
    // With no items the rows come to 0, and the limit keeps the height from going negative.
    const Vec2 block = Max(step * Vec2{static_cast<float>(columns), static_cast<float>(rows)} - _spacing, {});
    if (_fit) {
        GetRectTransform().SetHeight(block.y + _padding.Total().y);
    }

    // `Inner` is read after the height is set, since that changes it.
    const Rect area = Aligned(block, Inner());
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Seven items in 3 columns leave 2 cells empty, so the last one moves right by 1 column,
        // to the middle.
        const int emptyCells = _centerLastRow && row == rows - 1 ? rows * columns - count : 0;
        const float column = static_cast<float>(i % columns) + static_cast<float>(emptyCells) / 2;
        items[i]->SetSize(_cell);
        Put(*items[i],
            {area.min.x + column * step.x + _cell.x / 2, area.max.y - static_cast<float>(row) * step.y - _cell.y / 2});
    }
}

TUCKAWAY_COMPONENT(GridLayout);

}  // namespace tuckaway
