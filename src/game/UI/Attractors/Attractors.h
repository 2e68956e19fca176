#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class AttractorBase;
class HUD;

TUCKAWAY_ENUM(AttractorType, Xp, Energy, Gems);

struct AttractorPair {
    AttractorType Type = AttractorType::Xp;
    Ref<tuckaway::AttractorBase> AttractorBase;

    void Describe(Fields& fields);
};

/// Flies rewards from where they were earned to their counters on the HUD.
class Attractors final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const HUD& hud);
    /// Ends when the last particle has landed. Fails when there is no origin or nothing to fly.
    Task<> Play(AttractorType type, Ref<Node> origin, int particleCount);

private:
    void InitAttractor(AttractorType type, Node& transform);
    AttractorBase* Find(AttractorType type) const;

    std::vector<AttractorPair> _attractors;
};

}  // namespace tuckaway
