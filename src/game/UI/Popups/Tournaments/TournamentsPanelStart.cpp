/*
 * Fills the start page from the time left and an optional item, then switches its node on. A press
 * of the button goes out through OnPlayClick, and _clicked lets one press through until Hide
 * clears it.
 */
#include "game/UI/Popups/Tournaments/TournamentsPanelStart.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Configs/CollectableItemsConfig.h"
#include "game/Helpers/LocalizationHelper.h"
#include "game/UI/Widgets/TimerText.h"

namespace tuckaway {

void TournamentsPanelStart::Describe(Fields& fields)
{
    fields("_playBtn", _playBtn);
    fields("_timeTxt", _timeTxt);
    fields("_caption", _caption);
    fields("_description", _description);
    fields("_itemImage", _itemImage);
}

void TournamentsPanelStart::Show(TimeSpan timeLeft, const CollectableItemConfig* item)
{
    _timeTxt->SetText(TournamentTimeText(timeLeft));
    // With a null item the icon, caption and description keep what they showed before; the time is
    // set and the page opens all the same.
    if (item) {
        _itemImage->SetSprite(item->ItemTypeIcon);
        LocalizationHelper::TryLocalize(_caption, "UI/" + item->TournamentNameId);
        LocalizationHelper::TryLocalize(_description, "UI/" + item->TournamentDescriptionId);
    }
    GetNode().SetActive(true);
}

void TournamentsPanelStart::Hide()
{
    _clicked = false;
    GetNode().SetActive(false);
}

void TournamentsPanelStart::OnCreated()
{
    _playBtn->Clicked.Subscribe(this, [this] {
        // std::exchange sets the flag and returns its old value: the first press gets false and
        // raises, a second gets true and does nothing.
        if (!std::exchange(_clicked, true)) {
            OnPlayClick.Raise();
        }
    });
}

TUCKAWAY_COMPONENT(TournamentsPanelStart);

}  // namespace tuckaway
