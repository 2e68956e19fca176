#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Task.h"

#include <optional>
#include <string>

namespace tuckaway {

TUCKAWAY_ENUM(ReviewError, NoError, RequestFailed, LaunchFailed);

using ReviewTicket = std::string;

struct ReviewFlow {
    ReviewError error = ReviewError::NoError;
    std::optional<ReviewTicket> ticket;
};

/// The store's dialog that asks for a rating. The store decides whether it shows, and never tells.
class IReviewManager {
public:
    virtual ~IReviewManager() = default;

    virtual Task<ReviewFlow> RequestReviewFlow() = 0;
    virtual Task<ReviewError> LaunchReviewFlow(ReviewTicket ticket) = 0;
};

}  // namespace tuckaway
