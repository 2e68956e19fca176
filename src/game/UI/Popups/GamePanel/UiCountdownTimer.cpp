/*
 * Passes each number to one of two elements by its parity, so neighbours in a countdown never
 * share one: 4 plays on the first, 3 on the second.
 */
#include "game/UI/Popups/GamePanel/UiCountdownTimer.h"

#include "engine/scene/Authoring.h"
#include "game/UI/Popups/GamePanel/UiCountDownElement.h"

namespace tuckaway {

void UiCountdownTimer::Describe(Fields& fields)
{
    fields("countDownElement1", countDownElement1);
    fields("countDownElement2", countDownElement2);
}

void UiCountdownTimer::ShowCountdownNumber(int number)
{
    (number % 2 == 0 ? countDownElement1 : countDownElement2)->Hit(std::to_string(number));
}

TUCKAWAY_COMPONENT(UiCountdownTimer);

}  // namespace tuckaway
