/*
 * Keeps a list of portraits by character and switches on those of one character. Both setters look
 * the character up with Find, but only SetCharacter falls back on the hero.
 */
#include "game/UI/Widgets/CharactersCard.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Image.h"

namespace tuckaway {

void CharacterCardPair::Describe(Fields& fields)
{
    fields("CharacterId", CharacterId);
    fields("Character", Character);
    // Needs `Character` from the line above, and comes before the optional field so that content
    // can replace it.
    Image = Character->TryGet<tuckaway::Image>();
    fields.Optional("Image", Image);
}

void CharactersCard::Describe(Fields& fields)
{
    fields("_characters", _characters);
}

void CharactersCard::SetCharacter(CharacterId characterId)
{
    const CharacterId shown = Find(characterId) ? characterId : CharacterId::Hero;
    for (const CharacterCardPair& pair : _characters) {
        pair.Character->SetActive(pair.CharacterId == shown);
    }
}

void CharactersCard::SetMaterial(CharacterId characterId, std::optional<Color> material)
{
    // An unknown character is ignored. The portrait need not be the one on show.
    if (const CharacterCardPair* pair = Find(characterId)) {
        pair->Image->SetSilhouette(material);
    }
}

const CharacterCardPair* CharactersCard::Find(CharacterId characterId) const
{
    // Gives the first match, as a pointer into _characters that holds only until the list changes.
    const auto found = std::ranges::find(_characters, characterId, &CharacterCardPair::CharacterId);
    return found == _characters.end() ? nullptr : &*found;
}

TUCKAWAY_COMPONENT(CharactersCard);

}  // namespace tuckaway
