/*
 * Stands at a given point with a character's portrait, and raises OnClick with that character's
 * id. A mark can be filled again and again, since the handler reads the id at the time of the tap.
 */
#include "game/UI/Popups/Quests/DriveQuestMapCharacterMark.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "game/UI/Widgets/CharactersCard.h"

namespace tuckaway {

void DriveQuestMapCharacterMark::Describe(Fields& fields)
{
    fields("_charactersCard", _charactersCard);
    fields("_button", _button);
}

void DriveQuestMapCharacterMark::Init(bool show, CharacterId characterId, Vec2 position)
{
    // When hiding, the other arguments are ignored.
    if (show) {
        _characterId = characterId;
        _charactersCard->SetCharacter(characterId);
        GetNode().SetPosition(position);
    }
    GetNode().SetActive(show);
}

void DriveQuestMapCharacterMark::OnCreated()
{
    _button->Clicked.Subscribe(this, [this] { OnClick.Raise(_characterId); });
}

TUCKAWAY_COMPONENT(DriveQuestMapCharacterMark);

}  // namespace tuckaway
