#pragma once

#include "engine/core/Task.h"
#include "game/Scenery/Hulks/CreatureDriver.h"
#include "game/Scenery/Hulks/HulkAction.h"

namespace tuckaway {

class Hulk;
class TweenPath;

/// What one person of the crowd does: a list of actions at the start, one at the far end of the path on this node, and
/// one back home. Without waypoints the first list repeats for ever. Lists may overlap, and the last action to touch
/// the path has its way.
class HulkBehaviour final : public CreatureDriver {
public:
    using Actions = std::vector<HulkAction>;

    void Describe(Fields& fields) override;
    /// Switches off a person who would never be inside.
    void CheckLimits(const Rect& bounds) override;

    void Revive();
    Task<> ReviveAsync(Actions hulkActions);
    Task<> HandleBunchOfActionsAsync(Actions hulkActions);
    Task<> HandleSingleActionAsync(HulkAction hulkAction);
    Task<> HandleHulkMovementAsync(HulkAction hulkAction);
    Task<> HandleHulkActionAsync(HulkAction hulkAction);
    bool HasApproachedTo(int wayPointIndex) const;

private:
    void OnCreated() override;
    void OnFirstFrame() override { Revive(); }
    Task<> OnPathStepComplete();
    void PausePath();

    Ref<Hulk> _hulk;
    bool _loop = true;
    Actions _hulkOnStartActions;
    Actions _hulkOnEndPathActions;
    Actions _hulkOnReturnActions;
    Ref<TweenPath> _path;
    int _stepCounter = 0;
};

}  // namespace tuckaway
