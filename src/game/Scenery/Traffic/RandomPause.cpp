/*
 * Adds up frame times against a randomly drawn delay. Once over, `Tick` stays true until
 * `Restart`, so the caller has to restart it for each departure.
 */
#include "game/Scenery/Traffic/RandomPause.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/data/Fields.h"

namespace tuckaway {

void RandomPause::Describe(Fields& fields)
{
    fields.Optional("_minDelayTime", _minDelayTime);
    fields.Optional("_maxDelayTime", _maxDelayTime);
}

void RandomPause::Restart()
{
    _delay = Random::Range(_minDelayTime, _maxDelayTime);
    _currentDelay = 0;
}

bool RandomPause::Tick()
{
    _currentDelay += Clock::DeltaTime();
    // Strictly greater, so after `Skip` the next frame of non-zero length ends the pause.
    return _currentDelay > _delay;
}

}  // namespace tuckaway
