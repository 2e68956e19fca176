/*
 * Finds the attractor for a kind of reward and passes calls on to it. Init aims each kind at its
 * HUD counter and has to run before Play. Both rely on Find, so a kind that is not set up is
 * logged and skipped.
 */
#include "game/UI/Attractors/Attractors.h"

#include "engine/core/Log.h"
#include "engine/scene/Authoring.h"
#include "game/UI/Attractors/AttractorBase.h"
#include "game/UI/Popups/HUD/HUD.h"

namespace tuckaway {

void AttractorPair::Describe(Fields& fields)
{
    fields("Type", Type);
    fields("AttractorBase", AttractorBase);
}

void Attractors::Describe(Fields& fields)
{
    fields("_attractors", _attractors);
}

void Attractors::Init(const HUD& hud)
{
    InitAttractor(AttractorType::Xp, hud.XpCounterTransform());
    InitAttractor(AttractorType::Gems, hud.GemsCounterTransform());
    InitAttractor(AttractorType::Energy, hud.EnergyCounterTransform());
}

Task<> Attractors::Play(AttractorType type, Ref<Node> origin, int particleCount)
{
    // Without an attractor the task simply ends, so a caller that waits for the flight goes on at
    // once.
    if (AttractorBase* attractor = Find(type)) {
        co_await attractor->Play(origin, particleCount);
    }
}

void Attractors::InitAttractor(AttractorType type, Node& transform)
{
    if (AttractorBase* attractor = Find(type)) {
        attractor->Init(transform);
    }
}

AttractorBase* Attractors::Find(AttractorType type) const
{
    // The first match wins: a second pair of the same type would be neither aimed nor played.
    const auto pair = std::ranges::find(_attractors, type, &AttractorPair::Type);
    if (pair == _attractors.end()) {
        Log::Error("ERROR TO TAKE ATTRACTOR PAIR FOR {}", type);
        return nullptr;
    }
    return pair->AttractorBase.Get();
}

TUCKAWAY_COMPONENT(Attractors);

}  // namespace tuckaway
