#pragma once

#include "engine/core/DateTime.h"

#include <string>

namespace tuckaway {

/// The version of this build, such as "1.2.0".
std::string ApplicationVersion();

/// The day this build's source is from. A clock that shows an earlier day cannot be right.
DateTime SourceDate();

}  // namespace tuckaway
