/*
 * Fills a teaser with a character's portrait and a level number, and passes its button's tap on as
 * OnClick. Init also activates the node, so a card that was hidden reappears when it is filled.
 */
#include "game/UI/Popups/Quests/DriveQuestTeaserCard.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/UI/Widgets/CharactersCard.h"

namespace tuckaway {

void DriveQuestTeaserCard::Describe(Fields& fields)
{
    fields("_charactersCard", _charactersCard);
    fields("_levelTxt", _levelTxt);
    fields("_button", _button);
}

void DriveQuestTeaserCard::Init(CharacterId characterId, int levelId)
{
    _charactersCard->SetCharacter(characterId);
    _levelTxt->SetNumber(levelId);
    Show();
}

void DriveQuestTeaserCard::OnCreated()
{
    _button->Clicked.Forward(this, OnClick);
}

TUCKAWAY_COMPONENT(DriveQuestTeaserCard);

}  // namespace tuckaway
