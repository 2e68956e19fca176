/*
 * Plays one sequence in which each cloud moves to its point while it fades out, and then switches
 * the group's node off.
 */
#include "game/TownMap/CoveringCloud.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"

namespace tuckaway {

void CloudPair::Describe(Fields& fields)
{
    fields("CloudSprite", CloudSprite);
    fields("Point", Point);
    fields.Optional("Delay", Delay);
    fields("Duration", Duration);
}

void CoveringCloud::Describe(Fields& fields)
{
    fields("_cloudPairs", _cloudPairs);
}

float CoveringCloud::Play()
{
    const Sequence flight(*this);
    float length = 0;
    for (const CloudPair& pair : _cloudPairs) {
        flight.Insert(pair.Delay, TweenMove(pair.CloudSprite->GetNode(), pair.Point->Position(), pair.Duration));
        flight.Insert(pair.Delay, TweenFade(*pair.CloudSprite, 0, pair.Duration));
        // A cloud ends at its delay plus its duration: 0 + 3 and 2 + 2 seconds give 4, though the
        // first flies longer.
        length = std::max(length, pair.Delay + pair.Duration);
    }
    flight.OnComplete(this, [this] { GetNode().SetActive(false); });
    return length;
}

TUCKAWAY_COMPONENT(CoveringCloud);

}  // namespace tuckaway
