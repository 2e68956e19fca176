#pragma once

#include "game/Configs/AuthoredSprite.h"
#include "game/Core/CharacterId.h"

#include <string>
#include <vector>

namespace tuckaway {

class Fields;

struct CharacterItemConfig {
    AuthoredSprite Sprite;
    /// The text key of the item's name.
    std::string DescriptionId;

    void Describe(Fields& fields);
};

struct CharacterConfig {
    tuckaway::CharacterId CharacterId = tuckaway::CharacterId::Hero;
    std::string CharacterName;
    std::string CharacterNamCut;
    /// The name that players see is the text of "Custom/" and this.
    std::string CharacterNameFull;
    AuthoredSprite CharacterSprite;
    /// Item 1 comes first.
    std::vector<CharacterItemConfig> Items;

    void Describe(Fields& fields);
};

/// The people of the town, and the things they lose. Item ids count from 1 within a character.
class CharactersConfig final {
public:
    void Describe(Fields& fields);
    std::vector<AuthoredSprite*> Sprites();

    /// Null, with an error logged, for an unknown character.
    const CharacterConfig* GetCharacter(CharacterId characterId) const;
    Sprite GetCharacterSprite(CharacterId characterId) const;
    int GetCharacterItemsCount(CharacterId characterId) const;
    Sprite GetCharacterItemIcon(CharacterId characterId, int itemId) const;
    /// A text key; empty for an unknown item.
    std::string GetCharacterItemDescription(CharacterId characterId, int itemId) const;

    std::vector<CharacterConfig> CharacterConfigs;

private:
    const CharacterItemConfig* GetItem(CharacterId characterId, int itemId) const;
};

}  // namespace tuckaway
