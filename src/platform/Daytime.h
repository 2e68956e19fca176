#pragma once

#include "engine/core/Task.h"

#include <string>

namespace tuckaway {

struct DaytimeAnswer {
    std::string text;
    /// The clock's real time when it arrived. With the game paused, that may be hours before it is read.
    double receivedAt = 0;
};

/// A server of the daytime protocol, RFC 867.
class IDaytime {
public:
    virtual ~IDaytime() = default;

    /// The server's whole answer. Throws when there is none.
    virtual Task<DaytimeAnswer> Query() = 0;
};

}  // namespace tuckaway
