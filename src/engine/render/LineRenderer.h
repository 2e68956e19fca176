#pragma once

#include "engine/render/OutlineRenderer.h"

namespace tuckaway {

/// A path, a road or a rope, through points of its node's own space. Its branches join it without a border between.
class LineRenderer final : public OutlineRenderer {
public:
    explicit LineRenderer(Stage& stage) : OutlineRenderer(stage) {}

    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);

    void Describe(Fields& fields) override;

private:
    void Build(Mesh& mesh) const override;

    std::vector<Vec2> _points;
    std::vector<std::vector<Vec2>> _branches;
    float _width = 0.1f;
    bool _closed = false;
    bool _roundEnds = true;
};

}  // namespace tuckaway
