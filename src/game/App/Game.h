#pragma once

#include "engine/Engine.h"

namespace tuckaway {

struct Options;

/// The whole game, composed on an engine and standing at its boot scene. The window, the driver and the tests all
/// run this; they differ only in their clock and in who steps the frames.
class Game {
public:
    /// Throws, with one line for the player, when the content is missing or the data folder cannot be used.
    Game(const ITimeSource& time, const Options& options, const std::filesystem::path& content);

    Engine& GetEngine() { return _engine; }
    Container& Services() { return _engine.Services(); }

private:
    Engine _engine;
};

/// Beside the running program, or where it was installed.
std::filesystem::path FindContent();

}  // namespace tuckaway
