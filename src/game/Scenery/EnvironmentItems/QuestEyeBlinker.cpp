/*
 * Counts a random delay down frame by frame, starts a round of blinks when it runs out, and draws
 * the next delay at once. The countdown does not wait for the round, so a long one may still be
 * running when the next begins. Switching blinking off freezes the countdown but does not stop a
 * running round.
 */
#include "game/Scenery/EnvironmentItems/QuestEyeBlinker.h"

#include "engine/core/Clock.h"
#include "engine/core/Waits.h"
#include "engine/scene/Authoring.h"
#include "game/Scenery/Draws.h"
#include "game/Scenery/EnvironmentItems/BlinkingEye.h"

namespace tuckaway {

namespace {

constexpr Vec2 GapBetweenEyes{0, 0.15f};
constexpr float DoubleBlinkChance = 0.1f;

}  // namespace

void QuestEyeBlinker::Describe(Fields& fields)
{
    fields.Optional("blinkDelayRange", _blinkDelayRange);
    fields("blinkingEyes", _blinkingEyes);
}

float QuestEyeBlinker::GetRandomValue(Vec2 range)
{
    return DrawFrom(range);
}

void QuestEyeBlinker::OnCreated()
{
    _timeCounter = Delay();
}

void QuestEyeBlinker::Update()
{
    if (!_enableBlinking) {
        return;
    }
    _timeCounter -= Clock::DeltaTime();
    if (_timeCounter <= 0) {
        Blink();
        _timeCounter = Delay();
    }
}

Task<> QuestEyeBlinker::BlinkAsync()
{
    // The first round is certain and each further one has a chance of 0.1, so a third follows
    // about once in a hundred times. The gap is drawn anew per round and shared by its eyes.
    do {
        const float gap = DrawFrom(GapBetweenEyes);
        for (const Ref<BlinkingEye>& eye : _blinkingEyes) {
            eye->Blink();
            co_await tuckaway::Delay(gap);
        }
    } while (Random::Chance(DoubleBlinkChance));
}

TUCKAWAY_COMPONENT(QuestEyeBlinker);

}  // namespace tuckaway
