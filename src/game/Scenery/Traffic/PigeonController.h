#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace tuckaway {

class PigeonVisual;

/// One landing place. After a wait a bird flies in from far off, sits a while and flies away; then it waits again.
class PigeonController final : public Object {
public:
    explicit PigeonController(Vec2 landingPlace);

    Event<PigeonController*> NeedSpawnPigeon;
    Event<PigeonController*> NeedDespawnPigeon;

    /// Every frame.
    void Wait();
    void CreatePigeonVisual(PigeonVisual& visual);
    /// Ends the flight, begins another wait, and gives the bird back.
    Ref<PigeonVisual> DestroyPigeonVisual();

private:
    void StartWaiting();
    Vec2 DrawFarPoint() const;
    float ClimbDuration(Vec2 farPoint) const;

    Vec2 _landingPlace;
    float _waitTime = 0;
    bool _isWaiting = false;
    Ref<PigeonVisual> _pigeonVisual;
    Sequence _path;
};

}  // namespace tuckaway
