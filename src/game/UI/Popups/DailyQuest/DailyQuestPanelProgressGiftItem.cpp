/*
 * Fills one reward entry with its icon and count, then makes it visible.
 */
#include "game/UI/Popups/DailyQuest/DailyQuestPanelProgressGiftItem.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tuckaway {

void DailyQuestPanelProgressGiftItem::Describe(Fields& fields)
{
    fields("_iconImage", _iconImage);
    fields("_countTxt", _countTxt);
}

void DailyQuestPanelProgressGiftItem::Show(Sprite icon, int count)
{
    _iconImage->SetSprite(icon);
    // The count is written even for a single item, so 1 reads x1.
    _countTxt->SetText(fmt::format("x{}", count));
    GetNode().SetActive(true);
}

TUCKAWAY_COMPONENT(DailyQuestPanelProgressGiftItem);

}  // namespace tuckaway
