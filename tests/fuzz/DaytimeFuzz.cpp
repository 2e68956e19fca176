// A daytime server's answer, whatever it sends within the client's kilobyte.
#include "game/Infrastructure/TimeService/TimeService.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string answer(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 1024));
    if (const auto time = tuckaway::TimeService::ParseAnswer(answer)) {
        // What the clock then does with it: back to the start of the run, and on again.
        const tuckaway::DateTime start = time->AddSeconds(-12345.678);
        if (start.AddSeconds(12345.678) != *time) {
            throw std::logic_error("the clock does not come back to the answer");
        }
    }
    return 0;
}
