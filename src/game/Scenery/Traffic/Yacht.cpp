/*
 * Moves a boat between two points by a share of the way, which grows from 0 to 1 and starts again
 * after a pause.
 */
#include "game/Scenery/Traffic/Yacht.h"

#include "engine/core/Clock.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

void Yacht::Describe(Fields& fields)
{
    fields("_rightPoint", _rightPoint);
    fields("_leftPoint", _leftPoint);
    fields.Optional("_speed", _speed);
    fields("_yacht", _yacht);
    _pause.Describe(fields);
}

void Yacht::OnFirstFrame()
{
    const float left = _leftPoint->Position().x;
    const float width = _rightPoint->Position().x - left;
    // Only x counts: with the points at 10 and 30, a boat at 15 starts at 0.25. Points with the
    // same x would divide by zero.
    _yachtPosition = width == 0 ? 0 : (_yacht->Position().x - left) / width;
    InitDelay();
    _pause.Skip();
}

void Yacht::Update()
{
    if (!_pause.Tick()) {
        return;
    }
    _yachtPosition += _speed * Clock::DeltaTime();
    if (_yachtPosition >= 1) {
        InitDelay();
        _yachtPosition = 0;
    }
    _yacht->SetPosition(Lerp(_leftPoint->Position(), _rightPoint->Position(), Clamp01(_yachtPosition)));
}

TUCKAWAY_COMPONENT(Yacht);

}  // namespace tuckaway
