/*
 * Prepares the panel for one character and passes the press of its button on as OnCloseClick. A
 * press disables the button and Init enables it again, so Init has to run before each new showing.
 */
#include "game/UI/Popups/UnlockNewContent/UnlockNewContentPanel.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "game/Core/UnlockPromoteData.h"
#include "game/UI/Widgets/CharactersCard.h"

namespace tuckaway {

void UnlockNewContentPanel::Describe(Fields& fields)
{
    PopupPanel::Describe(fields);
    fields("_okBtn", _okBtn);
    fields("_character", _character);
    fields("_persAndCharacter", _persAndCharacter);
    fields("_charactersCard", _charactersCard);
}

void UnlockNewContentPanel::OnCreated()
{
    PopupPanel::OnCreated();
    _okBtn->Clicked.Subscribe(this, &UnlockNewContentPanel::OnOkClick);
}

void UnlockNewContentPanel::Init(const UnlockPromoteData& data)
{
    _okBtn->SetEnabled(true);

    // Off and on again, which starts their entrance anew.
    _character->SetActive(false);
    _persAndCharacter->SetActive(false);
    _character->SetLocalRotation(0);
    // Chosen while both nodes are off, so they come on with the right portrait already in place.
    _charactersCard->SetCharacter(data.CharacterId);
    _character->SetActive(true);
    _persAndCharacter->SetActive(true);
}

void UnlockNewContentPanel::OnOkClick()
{
    // Disabled before the event goes out, so that a second tap does not raise it again.
    _okBtn->SetEnabled(false);
    OnCloseClick.Raise();
}

TUCKAWAY_COMPONENT(UnlockNewContentPanel);

}  // namespace tuckaway
