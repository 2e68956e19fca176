/*
 * Gives the guitar a random body and may mirror it, then plays its notes in time with the
 * animation. The animation's mark arrives at OnMark, which passes it to OnNotesEffect.
 */
#include "game/Collectables/Kinds/CollectableGuitar.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"
#include "game/Helpers/Utils.h"

namespace tuckaway {

void CollectableGuitar::Describe(Fields& fields)
{
    ActingItem::Describe(fields);
    fields("notesParticleSystem", notesParticleSystem);
    fields("guiterBodySpriteRenderer", guiterBodySpriteRenderer);
    fields("guiterBodySprites", guiterBodySprites);
}

void CollectableGuitar::OnNotesEffect()
{
    notesParticleSystem->Play();
}

void CollectableGuitar::ChooseLook(const ItemSetup&)
{
    guiterBodySpriteRenderer->SetSprite(Utils::GetRandomItemFrom(guiterBodySprites));
    MaybeMirror(GetNode());
}

void CollectableGuitar::OnMark(const std::string& name, float)
{
    // The name must match the mark in the animation exactly; with any other name no notes appear.
    if (name == "OnNotesEffect") {
        OnNotesEffect();
    }
}

TUCKAWAY_COMPONENT(CollectableGuitar);

}  // namespace tuckaway
