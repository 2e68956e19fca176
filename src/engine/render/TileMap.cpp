/*
 * Reads a grid from content, either as rows of letters with a legend or as a count with one
 * picture, and draws the cells that touch the clip. Tiles are stored row after row from the
 * bottom, and drawing finds them by row times columns plus column. With no tiles, the whole area
 * is filled with the colour.
 */
#include "engine/render/TileMap.h"

#include "engine/render/DrawList.h"
#include "engine/render/Stage.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void TileMap::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields.Optional("cell", _cell);
    if (_cell.x <= 0 || _cell.y <= 0) {
        fields.Fail("cell", "must be above zero");
    }
    if (fields.Has("rows")) {
        ReadRows(fields);
    } else {
        std::array<int, 2> count{};
        Sprite tile;
        fields("count", count);
        fields.Optional("tile", tile);
        _columns = std::max(count[0], 0);
        _rows = std::max(count[1], 0);
        // A count of 4 by 3 gives 12 equal tiles; without a picture the list stays empty, which
        // Draw takes for a plain field.
        _tiles.assign(tile ? static_cast<std::size_t>(_columns * _rows) : 0, tile);
    }
    SetLocalBounds(Area());
}

void TileMap::ReadRows(Fields& fields)
{
    std::vector<std::string> rows;
    std::map<std::string, Sprite> legend;
    fields("rows", rows);
    fields("tiles", legend);
    // A dot is an empty cell, unless the legend has given it a picture.
    legend.try_emplace(".");
    _rows = static_cast<int>(rows.size());
    _columns = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    // Content writes the top row first, while row 0 is the bottom one, so the rows are read
    // backwards.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row->size() != rows[0].size()) {
            fields.Fail("rows", "must all be of one length");
        }
        for (const char letter : *row) {
            const auto tile = legend.find({letter});
            if (tile == legend.end()) {
                fields.Fail("rows", fmt::format("'{}' is not among the tiles", letter));
            }
            _tiles.push_back(tile->second);
        }
    }
}

void TileMap::Draw(DrawList& list, const Matrix& worldToScreen) const
{
    const Matrix toScreen = worldToScreen * GetNode().LocalToWorld();
    if (_tiles.empty()) {
        list.AddRect(toScreen, Area(), GetColor());
        return;
    }
    // In grid space a cell is one unit wide and high, and the area's lower left corner is the
    // origin.
    const Matrix gridToScreen = toScreen * Matrix::From(Area().min, 0, _cell);
    const Rect view = gridToScreen.Inverse().Bounds(list.Clip());
    const auto within = [](float line, int count) {
        // Clamped before the cast, so that a view far outside the grid still gives a valid index
        // or an empty range.
        return static_cast<int>(std::clamp(line, 0.0f, static_cast<float>(count)));
    };
    // The start is rounded down and the end reaches one further, so that cells partly in view are
    // drawn: a view from 2.3 to 5.6 gives rows 2 to 5.
    for (int row = within(view.min.y, _rows); row < within(view.max.y + 1, _rows); ++row) {
        for (int column = within(view.min.x, _columns); column < within(view.max.x + 1, _columns); ++column) {
            const Vec2 corner{static_cast<float>(column), static_cast<float>(row)};
            list.AddTile(_tiles[(static_cast<std::size_t>(row) * static_cast<std::size_t>(_columns)) +
                                static_cast<std::size_t>(column)],
                         gridToScreen, {corner, corner + Vec2{1, 1}}, {GetColor()});
        }
    }
}

Rect TileMap::Area() const
{
    // Centred on the node: 4 by 3 cells of size 1 reach from -2 to 2 and from -1.5 to 1.5.
    return Rect::FromCenter({}, _cell * Vec2{static_cast<float>(_columns), static_cast<float>(_rows)});
}

TUCKAWAY_COMPONENT(TileMap);

}  // namespace tuckaway
