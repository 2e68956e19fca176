#include "engine/core/TimeSource.h"

#include <ctime>

namespace tuckaway {
namespace {

double Read(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace

double SystemTime::Seconds() const
{
    return Read(CLOCK_BOOTTIME);
}

DateTime SystemTime::UtcNow() const
{
    return DateTime::FromUnixSeconds(Read(CLOCK_REALTIME));
}

TimeSpan SystemTime::UtcOffset() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace tuckaway
