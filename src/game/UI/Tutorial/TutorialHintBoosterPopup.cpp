/*
 * Fills one card for the booster it is given and reports when its button closes it. Show picks the
 * texts and the picture by booster type; the button raises OnHide and then calls Hide.
 */
#include "game/UI/Tutorial/TutorialHintBoosterPopup.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Helpers/LocalizationHelper.h"
#include "game/UI/Widgets/ForBooster.h"

namespace tuckaway {

void TutorialHintBoosterPopup::Describe(Fields& fields)
{
    fields("_btn", _btn);
    fields("_boosterName", _boosterName);
    fields("_boosterDescriptoin", _boosterDescriptoin);
    fields("_hintPicture", _hintPicture);
    fields("_compassPicture", _compassPicture);
    fields("_magnetPicture", _magnetPicture);
}

void TutorialHintBoosterPopup::Show(BoosterType boosterType)
{
    // The common start of both text keys: for the magnet, the name is looked up under
    // "UI/Tutorial_NewBooster_Magnet_Name".
    const std::string key = ForBooster(boosterType, "UI/Tutorial_NewBooster_Bulb", "UI/Tutorial_NewBooster_Compass",
                                       "UI/Tutorial_NewBooster_Magnet");
    LocalizationHelper::TryLocalize(_boosterName, key + "_Name");
    LocalizationHelper::TryLocalize(_boosterDescriptoin, key + "_Descritption");
    _hintPicture->SetActive(boosterType == BoosterType::Hint);
    _compassPicture->SetActive(boosterType == BoosterType::Compas);
    _magnetPicture->SetActive(boosterType == BoosterType::Magnet);
    GetNode().SetActive(true);
}

// Raises no event, so hiding the card from code does not count as the player closing it.
void TutorialHintBoosterPopup::Hide()
{
    GetNode().SetActive(false);
}

void TutorialHintBoosterPopup::OnCreated()
{
    _btn->Clicked.Subscribe(this, [this] {
        // Listeners run while the card is still active, since it is hidden only after them.
        OnHide.Raise();
        Hide();
    });
}

TUCKAWAY_COMPONENT(TutorialHintBoosterPopup);

}  // namespace tuckaway
