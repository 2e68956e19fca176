// A daytime server's answer, whatever it sends within the client's kilobyte, read against whatever the device's clock
// shows.
#include "game/Infrastructure/TimeService/TimeService.h"
#include "platform/Version.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using tuckaway::DateTime;

    // The first four bytes set the device's clock, anywhere from 1970 to 2106.
    std::uint32_t seconds = 0;
    const std::size_t used = std::min(size, sizeof seconds);
    std::memcpy(&seconds, data, used);
    const DateTime device = DateTime(1970, 1, 1).AddSeconds(seconds);
    const std::string answer(reinterpret_cast<const char*>(data) + used, std::min<std::size_t>(size - used, 1024));

    if (const auto time = tuckaway::TimeService::ParseAnswer(answer, device)) {
        const DateTime earliest = tuckaway::SourceDate();
        if (*time < earliest || *time > std::max(device, earliest).AddDays(366)) {
            throw std::logic_error("an answer that cannot be the present is taken");
        }
        if (time->Year() < 1969 || time->Year() > 2068 || time->Year() % 100 != std::stoi(answer.substr(7, 2))) {
            throw std::logic_error("the year is not the answer's two digits in 1969 to 2068");
        }
        // What the clock then does with it: back to the start of the run, and on again.
        const DateTime start = time->AddSeconds(-12345.678);
        if (start.AddSeconds(12345.678) != *time) {
            throw std::logic_error("the clock does not come back to the answer");
        }
    }
    return 0;
}
