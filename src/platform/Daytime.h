#pragma once

#include "engine/core/Task.h"

#include <string>

namespace tuckaway {

/// A server of the daytime protocol, RFC 867.
class IDaytime {
public:
    virtual ~IDaytime() = default;

    /// The server's whole answer. Throws when there is none.
    virtual Task<std::string> Query() = 0;
};

}  // namespace tuckaway
