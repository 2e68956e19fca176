#pragma once

#include <string>

namespace tuckaway {

/// Tells the player why the game cannot start: one line on stderr, and a message box in their language. The texts are
/// read from the content again, since the engine that would hold them may be what failed; where they cannot be read,
/// the box is in English.
void ReportStartFailure(const std::string& language, const std::string& reason);

}  // namespace tuckaway
