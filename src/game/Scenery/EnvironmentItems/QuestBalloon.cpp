/*
 * Draws one sprite from the authored list at creation and hands it to the renderer. An empty list
 * gives a default `Sprite` instead of a draw.
 */
#include "game/Scenery/EnvironmentItems/QuestBalloon.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void QuestBalloon::Describe(Fields& fields)
{
    fields("_renderer", _renderer);
    fields.Optional("baloons", _baloons);
}

void QuestBalloon::OnCreated()
{
    _renderer->SetSprite(_baloons.empty() ? Sprite() : Random::Element(_baloons));
}

TUCKAWAY_COMPONENT(QuestBalloon);

}  // namespace tuckaway
