#pragma once

#include <string>

namespace tuckaway {

/// The version of this build, such as "1.2.0".
std::string ApplicationVersion();

}  // namespace tuckaway
