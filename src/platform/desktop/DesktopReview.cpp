/*
 * Answers rating requests without a store: a request succeeds if the device is reachable one frame
 * later, and a launch logs a line and reports no error.
 */
#include "platform/desktop/DesktopReview.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "platform/Device.h"

namespace tuckaway {

Task<ReviewFlow> DesktopReview::RequestReviewFlow()
{
    co_await NextFrame();
    co_return _device.IsReachable() ? ReviewFlow{.ticket = "desktop"} : ReviewFlow{.error = ReviewError::RequestFailed};
}

Task<ReviewError> DesktopReview::LaunchReviewFlow(ReviewTicket)
{
    Log::Info("Review: a store would now ask for a rating");
    co_return ReviewError::NoError;
}

}  // namespace tuckaway
