#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/text/TextKey.h"

namespace tuckaway {

class CoveringClouds;
class ParticleSystem;
class TownMapBuildingEnviroment;

/// A building on the town map, which shows one of its looks at a time. Its tap colliders are its direct children.
class TownMapBuildingBase : public Component {
public:
    void Describe(Fields& fields) override;

    /// With no look of that id, it shows none.
    virtual Task<> UpdateStage(int stadyId);
    virtual void IconOnOnButtonClicked() {}

    /// The level that the icon shows while it is locked.
    void SetUnlockLevel(int level) { _unlockLevel = level; }

protected:
    Task<> ShowInitialStage(int stadyId);
    /// With `anim`, the look changes under the upgrade effect, when `changeAt` of it has passed.
    Task<> ChangeStage(int stadyId, bool anim, float changeAt);
    /// The new look is there, and the effect may still be playing.
    virtual void OnStageChanged() {}

    TextKey _nameId;
    Ref<CoveringClouds> _clouds;
    int _unlockLevel = 0;

private:
    std::vector<Ref<TownMapBuildingEnviroment>> _enviroments;
    Ref<TownMapBuildingEnviroment> _currentEnv;
    /// Where the icon floats. It rises as the building grows.
    Ref<Node> _roof;
    Ref<ParticleSystem> _upgradeParticleSystem;
};

}  // namespace tuckaway
