#pragma once

#include "engine/render/OutlineRenderer.h"

namespace tuckaway {

/// A lawn, a pond or a square: the area within some points, an ellipse or a box. Its border straddles its edge.
class ShapeRenderer final : public OutlineRenderer {
public:
    explicit ShapeRenderer(Stage& stage) : OutlineRenderer(stage) {}

    void Describe(Fields& fields) override;

private:
    void Build(Mesh& mesh) const override;

    Outline _outline;
};

}  // namespace tuckaway
