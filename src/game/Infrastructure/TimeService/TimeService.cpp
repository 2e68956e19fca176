#include "game/Infrastructure/TimeService/TimeService.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "platform/Daytime.h"
#include "platform/Device.h"

#include <algorithm>

namespace tuckaway {

namespace {

DateTime StartByDeviceClock()
{
    return Clock::DeviceUtcNow().AddSeconds(-Clock::RealTime());
}

}  // namespace

std::optional<DateTime> TimeService::ParseAnswer(const std::string& answer)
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
    return DateTime::Parse(fmt::format("20{}T{}Z", time.substr(0, 8), time.substr(9)));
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

    const std::optional<DateTime> serverTime = ParseAnswer(answer.text);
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
