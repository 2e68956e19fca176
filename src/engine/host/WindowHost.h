#pragma once

#include "engine/core/Math.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

union SDL_Event;

namespace tuckaway {

class Application;
class Device;
class Engine;
class PointerRouter;

/// Runs the engine in a window. Without focus no frame runs, and it sleeps until something happens.
class WindowHost {
public:
    /// Opens the window, or throws when there is no display. From here on SIGINT and SIGTERM ask the game to quit.
    /// `icon` names a picture.
    WindowHost(Engine& engine, const std::string& title, const std::string& icon = {});
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    /// Until the window is closed, a signal comes or the game asks to quit.
    void Run();
    /// One turn of `Run`: the events that have come, then a frame if there is focus.
    void Turn();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void HandleMouseButton(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    Vec2 MousePoint(int x, int y) const;
    void WaitForNextFrame();

    Engine& _engine;
    Device& _device;
    Application& _application;
    PointerRouter& _pointers;
    /// The system's ids of the fingers that are down, and ours.
    std::map<std::int64_t, int> _fingers;
    Vec2 _mouse;
    bool _needsRedraw = false;
    std::chrono::steady_clock::time_point _nextFrame;
};

}  // namespace tuckaway
