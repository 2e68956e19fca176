#pragma once

#include "engine/core/Event.h"

namespace tuckaway {

/// What the game may know of, and ask of, the program that it runs in.
class Application {
public:
    bool HasFocus() const { return _hasFocus; }
    /// For the host. No frames run while there is no focus.
    void SetFocus(bool hasFocus);

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    /// The host stops after this frame.
    void Quit() { _wantsToQuit = true; }
    bool WantsToQuit() const { return _wantsToQuit; }

    Event<bool> FocusChanged;
    /// Raised once at the end, while everything still exists.
    Event<> Quitting;

private:
    bool _hasFocus = true;
    bool _wantsToQuit = false;
    int _targetFrameRate = 60;
};

}  // namespace tuckaway
