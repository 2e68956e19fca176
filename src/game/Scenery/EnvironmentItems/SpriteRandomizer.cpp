/*
 * Draws one sprite at creation and gives it to the renderer. `FlipX` toggles whatever flip the
 * renderer has now, so a second call undoes the first.
 */
#include "game/Scenery/EnvironmentItems/SpriteRandomizer.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void SpriteRandomizer::Describe(Fields& fields)
{
    fields("targeRenderer", _targeRenderer);
    fields("sprites", _sprites);
}

void SpriteRandomizer::FlipX()
{
    _targeRenderer->SetFlipX(!_targeRenderer->FlipX());
}

void SpriteRandomizer::OnCreated()
{
    _targeRenderer->SetSprite(Random::Element(_sprites));
}

TUCKAWAY_COMPONENT(SpriteRandomizer);

}  // namespace tuckaway
