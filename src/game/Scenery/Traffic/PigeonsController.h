#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Pool.h"
#include "game/Scenery/Traffic/PigeonController.h"

#include <deque>
#include <optional>

namespace tuckaway {

/// Keeps one pigeon coming and going at each landing place. Given a template it makes its own pool and starts by
/// itself.
class PigeonsController final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Pool<PigeonVisual>& pigeonPool);

private:
    void OnCreated() override;
    void Update() override;
    void OnDestroyed() override;

    std::vector<Ref<Node>> _pigeonPlaces;
    Template _pigeonTemplate;
    std::optional<Pool<PigeonVisual>> _ownPool;
    std::deque<PigeonController> _pigeons;
};

}  // namespace tuckaway
