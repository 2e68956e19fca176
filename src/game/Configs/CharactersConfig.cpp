/*
 * Answers questions about the characters and their items from one list, CharacterConfigs. Lookups
 * go through GetCharacter and GetItem, which log what they cannot find and return null. The
 * getters built on them turn that null into an empty sprite, an empty string or a count of 0.
 */
#include "game/Configs/CharactersConfig.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "game/Configs/Lookup.h"

namespace tuckaway {

void CharacterItemConfig::Describe(Fields& fields)
{
    fields("Sprite", Sprite);
    fields("DescriptionId", DescriptionId);
}

void CharacterConfig::Describe(Fields& fields)
{
    fields("CharacterId", CharacterId);
    fields("CharacterName", CharacterName);
    fields("CharacterNamCut", CharacterNamCut);
    fields("CharacterNameFull", CharacterNameFull);
    fields("CharacterSprite", CharacterSprite);
    fields.Optional("Items", Items);
}

void CharactersConfig::Describe(Fields& fields)
{
    fields("CharacterConfigs", CharacterConfigs);
}

// The pointers lead into CharacterConfigs and its Items, so they hold only until one of those
// vectors grows or is replaced.
std::vector<AuthoredSprite*> CharactersConfig::Sprites()
{
    std::vector<AuthoredSprite*> sprites;
    for (CharacterConfig& character : CharacterConfigs) {
        sprites.push_back(&character.CharacterSprite);
        for (CharacterItemConfig& item : character.Items) {
            sprites.push_back(&item.Sprite);
        }
    }
    return sprites;
}

const CharacterConfig* CharactersConfig::GetCharacter(CharacterId characterId) const
{
    const CharacterConfig* character = FindFirst(CharacterConfigs, &CharacterConfig::CharacterId, characterId);
    if (!character) {
        Log::Error("CANT FIND CHARACTER FOR {}", characterId);
    }
    return character;
}

Sprite CharactersConfig::GetCharacterSprite(CharacterId characterId) const
{
    const CharacterConfig* character = GetCharacter(characterId);
    // Copies only the Sprite part; the authored name stays behind.
    return character ? Sprite(character->CharacterSprite) : Sprite();
}

int CharactersConfig::GetCharacterItemsCount(CharacterId characterId) const
{
    const CharacterConfig* character = GetCharacter(characterId);
    // 0 can also mean a known character without items; only an unknown one logs an error.
    return character ? static_cast<int>(character->Items.size()) : 0;
}

Sprite CharactersConfig::GetCharacterItemIcon(CharacterId characterId, int itemId) const
{
    const CharacterItemConfig* item = GetItem(characterId, itemId);
    return item ? Sprite(item->Sprite) : Sprite();
}

std::string CharactersConfig::GetCharacterItemDescription(CharacterId characterId, int itemId) const
{
    const CharacterItemConfig* item = GetItem(characterId, itemId);
    return item ? item->DescriptionId : "";
}

const CharacterItemConfig* CharactersConfig::GetItem(CharacterId characterId, int itemId) const
{
    const CharacterConfig* character = GetCharacter(characterId);
    if (!character) {
        return nullptr;
    }
    // Ids count from 1 and the vector from 0: with three items, ids 1 to 3 give indexes 0 to 2,
    // while 0 and 4 are logged and give null.
    if (itemId < 1 || itemId > std::ssize(character->Items)) {
        Log::Error("CANT FIND ITEM WITH ID {} CHARACTER FOR {}", itemId, characterId);
        return nullptr;
    }
    return &character->Items[itemId - 1];
}

}  // namespace tuckaway
