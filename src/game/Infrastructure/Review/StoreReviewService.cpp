/*
 * Runs the store's review flow in two steps: a request that yields a ticket, then a launch that
 * uses it. An error in either step is logged and ends the flow.
 */
#include "game/Infrastructure/Review/StoreReviewService.h"

#include "engine/core/Log.h"
#include "platform/Review.h"

namespace tuckaway {

namespace {

void LogFailure(const std::string& reason)
{
    Log::Error("ERROR SHOW REVIEW REQUEST : {}", reason);
}

}  // namespace

Task<> StoreReviewService::ShowReviewRequest()
{
    const ReviewFlow flow = co_await _reviewManager.RequestReviewFlow();
    if (flow.error != ReviewError::NoError) {
        LogFailure(ToString(flow.error));
        co_return;
    }
    // A request without an error may still bring no ticket, which must be known before it is
    // dereferenced.
    if (!flow.ticket) {
        LogFailure("_playReviewInfo IS NULL");
        co_return;
    }

    Log::Info("_playReviewInfo NOT NULL");
    const ReviewError error = co_await _reviewManager.LaunchReviewFlow(*flow.ticket);
    if (error != ReviewError::NoError) {
        LogFailure(ToString(error));
    }
}

}  // namespace tuckaway
