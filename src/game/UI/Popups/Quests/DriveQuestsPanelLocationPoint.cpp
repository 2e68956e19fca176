/*
 * Ties a node's position on the map to the location in its _level field.
 */
#include "game/UI/Popups/Quests/DriveQuestsPanelLocationPoint.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

void DriveQuestsPanelLocationPoint::Describe(Fields& fields)
{
    fields("_level", _level);
}

TUCKAWAY_COMPONENT(DriveQuestsPanelLocationPoint);

}  // namespace tuckaway
