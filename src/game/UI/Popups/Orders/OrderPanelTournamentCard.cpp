/*
 * Presents the running tournament as a card with its time left and a progress bar. Show fills the
 * text, the picture and the bar before it turns the node on, so the card does not appear with its
 * former contents. The time text is set once per Show and is not counted down here.
 */
#include "game/UI/Popups/Orders/OrderPanelTournamentCard.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/Popups/Tournaments/TournamentProgress.h"
#include "game/UI/Widgets/TimerText.h"

namespace tuckaway {

void OrderPanelTournamentCard::Describe(Fields& fields)
{
    fields("_button", _button);
    fields("_timeTxt", _timeTxt);
    fields("_itemImage", _itemImage);
    fields("_tournamentProgress", _tournamentProgress);
}

void OrderPanelTournamentCard::OnCreated()
{
    // A press goes out as OnClick, and the subscriber decides what it opens.
    _button->Clicked.Forward(this, OnClick);
}

void OrderPanelTournamentCard::Show(TimeSpan timeSpan, int count, int maxCount, Sprite itemsSprite, Sprite itemSprite,
                                    CurrencyDataType rewardType, int)
{
    _timeTxt->SetText(TournamentTimeText(timeSpan));
    _itemImage->SetSprite(itemsSprite);
    _tournamentProgress->Init(itemSprite, rewardType, count, maxCount);
    GetNode().SetActive(true);
}

void OrderPanelTournamentCard::Hide()
{
    GetNode().SetActive(false);
}

TUCKAWAY_COMPONENT(OrderPanelTournamentCard);

}  // namespace tuckaway
