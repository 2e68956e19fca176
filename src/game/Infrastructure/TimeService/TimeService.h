#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <optional>
#include <string>

namespace tuckaway {

class IDaytime;
class IDevice;

/// The game's clock: the device's date at the start, or the daytime server's once it has answered, running on in real
/// time. Changing the device's date while the game runs does not move it.
class TimeService final : public Object {
public:
    TimeService(IDaytime& daytime, IDevice& device);

    DateTime UtcNow() const;
    /// When the application started, by this clock.
    DateTime UtcStartTime() const { return _utcStartTime; }
    /// Whether a query has ever succeeded.
    bool Initialized() const { return _initialized; }

    /// Asks the daytime server. It never throws: after a failure the clock is the device's again.
    Task<> InitializeTime();

    /// Whether the device is online. When it is not, `NoConnection` is raised first, unless `justCheck` is set.
    bool CheckConnect(bool justCheck);

    /// The server's time in an answer, which holds "yy-MM-dd HH:mm:ss" from its eighth character on; 69 to 99 are
    /// 19yy. An answer that cannot be the present is none: one from before the source date, or one more than 366 days
    /// ahead of the later of the device's clock and the source date.
    static std::optional<DateTime> ParseAnswer(const std::string& answer, DateTime deviceNow);

    /// After each query that succeeded.
    Event<> OnInitialized;
    Event<> NoConnection;

private:
    IDaytime& _daytime;
    IDevice& _device;
    DateTime _utcStartTime;
    bool _initialized = false;
};

}  // namespace tuckaway
