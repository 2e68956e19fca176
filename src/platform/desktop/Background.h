#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Waits.h"

#include <future>

namespace tuckaway {

/// Does `work` on another thread, and hands its result or its exception to the main thread on a later frame. On a
/// virtual clock that is always the next frame, so that a run repeats. An owner that ends waits for the work, which
/// must therefore have a time limit.
template <class Work>
Task<std::invoke_result_t<Work>> RunInBackground(const Object&, Work work)
{
    auto result = std::async(std::launch::async, std::move(work));
    if (Clock::IsVirtual()) {
        result.wait();
    }
    do {
        co_await NextFrame();
    } while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    co_return result.get();
}

}  // namespace tuckaway
