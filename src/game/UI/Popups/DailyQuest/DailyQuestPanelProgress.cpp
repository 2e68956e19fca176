/*
 * Binds the milestone line, to which the header's inline methods hand their calls.
 */
#include "game/UI/Popups/DailyQuest/DailyQuestPanelProgress.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

void DailyQuestPanelProgress::Describe(Fields& fields)
{
    fields("_progressLine", _progressLine);
}

TUCKAWAY_COMPONENT(DailyQuestPanelProgress);

}  // namespace tuckaway
