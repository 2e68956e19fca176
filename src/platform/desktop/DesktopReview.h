#pragma once

#include "engine/core/Object.h"
#include "platform/Review.h"

namespace tuckaway {

class IDevice;

/// There is no store to rate the game in, so the request is logged. Offline it fails.
class DesktopReview final : public Object, public IReviewManager {
public:
    explicit DesktopReview(const IDevice& device) : _device(device) {}

    Task<ReviewFlow> RequestReviewFlow() override;
    Task<ReviewError> LaunchReviewFlow(ReviewTicket ticket) override;

private:
    const IDevice& _device;
};

}  // namespace tuckaway
