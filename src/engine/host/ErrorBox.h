#pragma once

#include <string>

namespace tuckaway {

/// A message box with one button, for a game that cannot go on: from a desktop entry there is no terminal to read the
/// reason in. It needs no window of the game's own, and returns when the player has closed it. False when there is
/// no display to show it on.
bool ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace tuckaway
