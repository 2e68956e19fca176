#pragma once

#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace tuckaway {

class IReviewManager;

/// Asks the store to show its rating dialog. A failure is only logged.
class StoreReviewService final : public Object {
public:
    explicit StoreReviewService(IReviewManager& reviewManager) : _reviewManager(reviewManager) {}

    /// There is no need to await it.
    Task<> ShowReviewRequest();

private:
    IReviewManager& _reviewManager;
};

}  // namespace tuckaway
