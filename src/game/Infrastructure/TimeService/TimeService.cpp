#include "game/Infrastructure/TimeService/TimeService.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "platform/Daytime.h"
#include "platform/Device.h"
#include "platform/Version.h"

#include <algorithm>

namespace tuckaway {

namespace {

/// How far an answer may be ahead of the device's clock. A device set by hand is most often wrong by hours, for its
/// time zone, or by a slip of the day, the month or the year, and one set back to have a day again is just what the
/// server is asked for; yet an answer decades ahead, such as one whose century was misread, is refused.
const TimeSpan MostAheadOfDevice = TimeSpan::FromDays(366);

DateTime StartByDeviceClock()
{
    return Clock::DeviceUtcNow().AddSeconds(-Clock::RealTime());
}

}  // namespace

std::optional<DateTime> TimeService::ParseAnswer(const std::string& answer, DateTime deviceNow)
{
    constexpr std::size_t Start = 7;
    constexpr std::string_view Form = "00-00-00 00:00:00";
    if (answer.size() < Start + Form.size()) {
        return std::nullopt;
    }
    const std::string time = answer.substr(Start, Form.size());
    const auto fits = [](char found, char wanted) {
        return wanted == '0' ? found >= '0' && found <= '9' : found == wanted;
    };
    if (!std::ranges::equal(time, Form, fits)) {
        return std::nullopt;
    }
    const int year = std::stoi(time.substr(0, 2));
    const std::optional<DateTime> parsed =
        DateTime::Parse(fmt::format("{}{}T{}Z", year >= 69 ? 19 : 20, time.substr(0, 8), time.substr(9)));
    // A device whose clock shows a day before the source is wrong, and so says nothing of how far ahead is too far.
    const DateTime earliest = SourceDate();
    if (!parsed || *parsed < earliest || *parsed > std::max(deviceNow, earliest) + MostAheadOfDevice) {
        return std::nullopt;
    }
    return parsed;
}

TimeService::TimeService(IDaytime& daytime, IDevice& device)
    : _daytime(daytime), _device(device), _utcStartTime(StartByDeviceClock())
{}

DateTime TimeService::UtcNow() const
{
    return _utcStartTime.AddSeconds(Clock::RealTime());
}

Task<> TimeService::InitializeTime()
{
    DaytimeAnswer answer;
    try {
        answer = co_await _daytime.Query();
    } catch (const std::exception& error) {
        Log::Warning("The daytime query failed: {}", error.what());
    }

    const std::optional<DateTime> serverTime = ParseAnswer(answer.text, Clock::DeviceUtcNow());
    if (!serverTime) {
        _utcStartTime = StartByDeviceClock();
        Log::Error("ERROR TAKE SERVER TIME");
        co_return;
    }
    _utcStartTime = serverTime->AddSeconds(-answer.receivedAt);
    Log::Info("SERVER TIME {}", *serverTime);
    _initialized = true;
    OnInitialized.Raise();
}

bool TimeService::CheckConnect(bool justCheck)
{
    const bool connected = _device.IsReachable();
    if (!connected && !justCheck) {
        NoConnection.Raise();
    }
    return connected;
}

}  // namespace tuckaway
