#include "game/UI/Popups/LevelUp/LevelUpGiftIcon.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Text.h"

namespace tuckaway {

void LevelUpGiftIcon::Describe(Fields& fields)
{
    fields("_counterText", _counterText);
}

void LevelUpGiftIcon::Init(int count)
{
    _counterText->SetText(fmt::format("+{}", count));
    GetNode().SetActive(false);  // So that it pops up again for a new count.
    GetNode().SetActive(count > 0);
}

TUCKAWAY_COMPONENT(LevelUpGiftIcon);

}  // namespace tuckaway
