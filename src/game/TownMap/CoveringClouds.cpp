/*
 * Starts all the cloud groups together, waits for the longest of the times that they report and
 * then hides the node, unless it is inactive or has no groups.
 */
#include "game/TownMap/CoveringClouds.h"

#include "engine/core/Waits.h"
#include "engine/scene/Authoring.h"
#include "game/TownMap/CoveringCloud.h"

namespace tuckaway {

void CoveringClouds::Describe(Fields& fields)
{
    fields("_clouds", _clouds);
}

Task<> CoveringClouds::Fly()
{
    if (!GetNode().IsActive() || _clouds.empty()) {
        co_return;
    }
    float longest = 0;
    for (const auto& group : _clouds) {
        longest = std::max(longest, group->Play());
    }
    co_await Delay(longest);
    Hide();
}

TUCKAWAY_COMPONENT(CoveringClouds);

}  // namespace tuckaway
