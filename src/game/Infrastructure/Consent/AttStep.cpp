/*
 * Offers the tracking question while it is asked for and unanswered, and marks it answered only
 * after the request has finished.
 */
#include "game/Infrastructure/Consent/AttStep.h"

#include "game/Infrastructure/Consent/UserConsentContext.h"

namespace tuckaway {

bool AttStep::IsStepReadyToDo() const
{
    return _permission.IsAskedFor() && !_context.AttEverAnswered();
}

Task<> AttStep::DoStep()
{
    co_await _permission.Request();
    _context.SetAttAnswered();
}

}  // namespace tuckaway
