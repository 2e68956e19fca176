#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace tuckaway {

/// A grid of pictures, centred on the node, each stretched over its cell. It is either drawn as rows of letters, or
/// one picture throughout, or with no picture at all a plain field of its colour.
class TileMap final : public Renderer {
public:
    explicit TileMap(Stage& stage) : Renderer(stage) {}

    void Describe(Fields& fields) override;

private:
    void Draw(DrawList& list, const Matrix& worldToScreen) const override;
    void ReadRows(Fields& fields);
    Rect Area() const;

    Vec2 _cell{1, 1};
    int _columns = 0;
    int _rows = 0;
    /// The bottom row first. Empty for a plain field.
    std::vector<Sprite> _tiles;
};

}  // namespace tuckaway
