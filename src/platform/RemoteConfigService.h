#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Task.h"
#include "platform/RemoteConfig.h"

#include <optional>

namespace tuckaway {

/// The service behind the remote values. What is activated stays in force in later runs, until it is replaced.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    virtual void SetDefaults(const RemoteDefaults& defaults) = 0;
    /// Always asks the server. It ends, and does not throw, also when that fails.
    virtual Task<> Fetch() = 0;
    /// Nothing unless the last fetch succeeded.
    virtual std::optional<DateTime> SuccessfulFetchTime() const = 0;
    /// Puts the fetched values in force.
    virtual void Activate() = 0;

    virtual const IRemoteValues& Values() const = 0;
};

}  // namespace tuckaway
