/*
 * Counts a random delay down by frame time, raises `OnTimerTicked` when it runs out, and then
 * draws the next. A frame raises one tick at most, and time past zero is dropped, not carried
 * over.
 */
#include "game/Scenery/EnvironmentItems/QuestTimer.h"

#include "engine/core/Clock.h"
#include "engine/scene/Authoring.h"
#include "game/Scenery/Draws.h"

namespace tuckaway {

void QuestTimer::Describe(Fields& fields)
{
    fields.Optional("tickPeriod", _tickPeriod);
}

float QuestTimer::GetRandomValue(Vec2 range)
{
    return DrawFrom(range);
}

void QuestTimer::OnCreated()
{
    _timeCounter = Delay();
}

void QuestTimer::Update()
{
    _timeCounter -= Clock::DeltaTime();
    if (_timeCounter <= 0) {
        OnTimerTicked.Raise();
        _timeCounter = Delay();
    }
}

TUCKAWAY_COMPONENT(QuestTimer);

}  // namespace tuckaway
