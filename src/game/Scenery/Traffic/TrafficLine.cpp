/*
 * Moves vehicles along a straight lane, keeping each one's progress as a fraction from 0 at the
 * start to 1 at the finish. Each update may ask for a new vehicle, then moves those present and
 * releases those that have arrived. Spawning is by event: the listener calls back into
 * `CreateTransport`, which adds to `_transports`. Nothing moves until `Init` has fixed the end
 * points.
 */
#include "game/Scenery/Traffic/TrafficLine.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Authoring.h"
#include "game/Scenery/Traffic/Transport.h"

namespace tuckaway {

void TrafficLine::TransportData::Describe(Fields& fields)
{
    fields("Sprite", Sprite);
    fields.Optional("Animated", Animated);
}

void TrafficLine::Describe(Fields& fields)
{
    fields.Optional("_directionRight", _directionRight);
    fields("_rightPoint", _rightPoint);
    fields("_leftPoint", _leftPoint);
    fields.Optional("_speed", _speed);
    fields.Optional("_sortingOrder", _sortingOrder);
    fields("_transportSprites", _transportSprites);
    fields.Optional("_startsBusy", _startsBusy);
    _pause.Describe(fields);
    // `CreateTransport` draws a random look, which needs at least one to choose from.
    if (_transportSprites.empty()) {
        fields.Fail("_transportSprites", "needs at least one look");
    }
}

void TrafficLine::Init()
{
    _transports.clear();
    // Vehicles heading right enter at the left point; for the other direction the ends swap.
    _startPoint = (_directionRight ? _leftPoint : _rightPoint)->Position();
    _finishPoint = (_directionRight ? _rightPoint : _leftPoint)->Position();
    InitDelay();
    _initialized = true;
}

void TrafficLine::CreateTransport(Transport& transport)
{
    const TransportData& look = Random::Element(_transportSprites);
    transport.Init(look.Sprite, _directionRight, look.Animated);
    transport.GetNode().SetParent(GetNode(), false);
    transport.GetNode().SetPosition(_startPoint);
    _transports.emplace_back(transport);
}

void TrafficLine::Update()
{
    if (!_initialized) {
        return;
    }
    // Done here rather than in `Init`, because the controller subscribes to the spawn event only
    // after `Init`. The exchange clears the flag, so the lane is filled once.
    if (std::exchange(_startsBusy, false)) {
        FillLane();
    }
    if (_pause.Tick()) {
        InitDelay();
        NeedSpawnTrasport.Raise(this);
    }

    // Collected first, since erasing from `_transports` inside the loop over it would invalidate
    // the iteration.
    std::vector<Transport*> leaving;
    for (const Ref<Transport>& transport : _transports) {
        const float position = transport->RelativePosition() + _speed * Clock::DeltaTime();
        transport->SetRelativePosition(position);
        // Progress can pass 1 on the last step, so it is clamped to keep the vehicle from being
        // drawn beyond the finish.
        transport->GetNode().SetPosition(Lerp(_startPoint, _finishPoint, Clamp01(position)));
        if (position >= 1) {
            leaving.push_back(transport.Get());
        }
    }
    for (Transport* transport : leaving) {
        // Dropped from the lane before it is handed back, so a vehicle that is reused is not still
        // moved by this line.
        std::erase(_transports, transport);
        NeedDespawnTransport.Raise(transport);
    }
}

void TrafficLine::FillLane()
{
    // The distance covered in the shortest pause, as a fraction of the lane. Speed 0.1 and a pause
    // of 0.5 give 0.05, so vehicles stand 0.05 to 0.1 apart, roughly 10 to 20 of them. A gap of
    // zero would never advance the loop, so then none are placed.
    const float gap = _speed * _pause.Shortest();
    for (float position = 0; gap > 0 && position < 1; position += gap * Random::Range(1.f, 2.f)) {
        NeedSpawnTrasport.Raise(this);
        // Relies on the event having just added a vehicle at the back. Only its progress is set
        // here; the loop in `Update` places the node in the same frame.
        _transports.back()->SetRelativePosition(position);
    }
}

TUCKAWAY_COMPONENT(TrafficLine);

}  // namespace tuckaway
