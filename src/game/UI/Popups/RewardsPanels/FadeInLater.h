#pragma once

#include "engine/core/Task.h"

namespace tuckaway {

class CanvasGroup;

/// Holds back the button that turns an offer down, so that the offer is read first. The group's node is off until the
/// delay is over; the task ends there, as the fade begins. Cancelling it leaves the button hidden.
Task<> FadeInLater(CanvasGroup& group, int milliseconds);

}  // namespace tuckaway
