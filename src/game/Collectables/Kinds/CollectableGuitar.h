/*
 * Declares a guitar whose animation marks set off a burst of notes.
 */
#pragma once

#include "game/Collectables/Kinds/ActingItem.h"

namespace tuckaway {

class ParticleSystem;

/// A guitar that plays itself.
class CollectableGuitar final : public ActingItem {
public:
    void OnNotesEffect();

    void Describe(Fields& fields) override;

private:
    void ChooseLook(const ItemSetup& setup) override;
    // Answers only to "OnNotesEffect", and leaves the argument unread because the notes need no
    // length or strength.
    void OnMark(const std::string& name, float argument) override;

    Ref<ParticleSystem> notesParticleSystem;
    Ref<SpriteRenderer> guiterBodySpriteRenderer;
    std::vector<Sprite> guiterBodySprites;
};

}  // namespace tuckaway
