#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace tuckaway {

/// A picture in the world, with its origin on the node.
class SpriteRenderer final : public Renderer {
public:
    explicit SpriteRenderer(Stage& stage) : Renderer(stage) {}

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite);

    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip);
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip);

    /// With a label, its picture is the one of that name in the nearest `SpriteLibrary` above it.
    const std::string& Label() const { return _label; }
    void SetLabel(std::string label);

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void Draw(DrawList& list, const Matrix& worldToScreen) const override;
    Matrix ArtToLocal() const;

    Sprite _sprite;
    bool _flipX = false;
    bool _flipY = false;
    bool _silhouette = false;
    std::string _label;
};

}  // namespace tuckaway
