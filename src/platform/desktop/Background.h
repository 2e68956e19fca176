#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Waits.h"
#include "platform/desktop/Network.h"

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace tuckaway {

/// Does `work` on a thread of its own, and hands its result or its exception to the main thread on a later frame. On
/// a virtual clock that is always the next frame, so that a run repeats. Nothing ever waits for the thread: an owner
/// that ends, or a quit, leaves it behind, and what it finishes goes to the state it shares with no one any more. So
/// the work owns all it uses, and touches nothing of the game's, not even the clock. The work keeps its own `limit`; a
/// second after it, the task fails with `Network::Error` whether or not the work has kept it.
template <class Work>
Task<std::invoke_result_t<Work>> RunInBackground(const Object&, std::chrono::milliseconds limit, Work work)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + limit + seconds(1);
    // Unlike the future of std::async, that of a packaged task does not wait for the work when it is destroyed.
    auto job = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
    auto result = job->get_future();
    std::thread([job = std::move(job)] { (*job)(); }).detach();

    const auto ready = [&result] { return result.wait_for(seconds(0)) == std::future_status::ready; };
    if (Clock::IsVirtual()) {
        result.wait_until(deadline);
    }
    do {
        co_await NextFrame();
    } while (!ready() && steady_clock::now() < deadline);
    if (!ready()) {
        throw Network::Error("the work did not end in time");
    }
    co_return result.get();
}

}  // namespace tuckaway
