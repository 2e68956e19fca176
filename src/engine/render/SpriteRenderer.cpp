/*
 * Draws a sprite scaled from art units to world units, about the node's origin. Changes of sprite,
 * flip or label end in SetSprite, which keeps the local bounds in step with the picture.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Stage.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void SpriteRenderer::SetSprite(Sprite sprite)
{
    _sprite = sprite;
    SetLocalBounds(ArtToLocal().Bounds(sprite.Bounds()));
}

void SpriteRenderer::SetFlipX(bool flip)
{
    _flipX = flip;
    // A flip mirrors about the origin, not the picture's middle, so the bounds move too: ink from
    // x 10 to 50 then lies from -50 to -10.
    SetSprite(_sprite);
}

void SpriteRenderer::SetFlipY(bool flip)
{
    _flipY = flip;
    SetSprite(_sprite);
}

void SpriteRenderer::SetLabel(std::string label)
{
    _label = std::move(label);
    // Without a label or a library the sprite stays as it is; a library that lacks the label
    // clears it.
    if (const SpriteLibrary* library = _label.empty() ? nullptr : GetNode().GetInParents<SpriteLibrary>()) {
        SetSprite(library->Find(_label));
    }
}

void SpriteRenderer::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields.Optional("sprite", _sprite);
    fields.Optional("flipX", _flipX);
    fields.Optional("flipY", _flipY);
    fields.Optional("silhouette", _silhouette);
    fields.Optional("label", _label);
    // The fields above were filled directly, so the bounds have yet to follow.
    SetSprite(_sprite);
}

void SpriteRenderer::OnCreated()
{
    // The library can be asked only now, when the fields of the whole scene or template are
    // filled.
    SetLabel(_label);
}

void SpriteRenderer::Draw(DrawList& list, const Matrix& worldToScreen) const
{
    list.Add(_sprite, worldToScreen * GetNode().LocalToWorld() * ArtToLocal(), _sprite.Bounds(),
             {GetColor(), _silhouette});
}

Matrix SpriteRenderer::ArtToLocal() const
{
    constexpr float Unit = 1 / ArtUnitsPerWorldUnit;
    return {{_flipX ? -Unit : Unit, 0}, {0, _flipY ? -Unit : Unit}, {}};
}

TUCKAWAY_COMPONENT(SpriteRenderer);
TUCKAWAY_SHORTHAND(sprite, SpriteRenderer, "sprite");

}  // namespace tuckaway
