/*
 * Drives the window host with SDL events on an offscreen display and counts the clicks that reach
 * a button. Each helper pushes one event and lets the host take one turn, so the frame count can
 * be compared from event to event.
 */
#include "engine/host/WindowHost.h"

#include "engine/Application.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"

#include <SDL.h>

#include <csignal>

namespace tuckaway {
namespace {

class WindowHostTest : public EngineTest, public Object {
protected:
    void SetUp() override
    {
        // The driver must be chosen before the host opens its window, which is why host is an
        // optional that is filled only here.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        host.emplace(engine, "Test");
        Make("{Canvas: {}, children: [{Image: {color: '#ff0000'}, Button: {}}]}")
            .GetInChildren<Button>()
            ->Clicked.Subscribe(this, [this] { ++clicks; });
        host->Turn();
    }

    void Send(SDL_Event event)
    {
        SDL_PushEvent(&event);
        host->Turn();
    }

    void SendWindow(Uint8 what) { Send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }
    void SendMouse(Uint32 type) { Send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 100, .y = 100}}); }

    std::optional<WindowHost> host;
    int clicks = 0;
};

TEST_F(WindowHostTest, TheMouseAndAFingerBothClick)
{
    SendMouse(SDL_MOUSEBUTTONDOWN);
    SendMouse(SDL_MOUSEBUTTONUP);
    for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        // A finger's place is given as a share of the window, the mouse's in pixels. The id needs
        // more than 32 bits, so it must not be narrowed on the way.
        Send({.tfinger = {.type = type, .fingerId = 1LL << 40, .x = 0.5f, .y = 0.5f}});
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(WindowHostTest, LosingFocusStopsTheFramesAndCancelsThePress)
{
    SendMouse(SDL_MOUSEBUTTONDOWN);
    const auto frames = Clock::FrameCount();
    SendWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    // Even a request to redraw brings no frame without focus. On its return there is exactly one,
    // with no catching up.
    SendWindow(SDL_WINDOWEVENT_EXPOSED);
    EXPECT_EQ(Clock::FrameCount(), frames);

    SendWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(Clock::FrameCount(), frames + 1);
    SendMouse(SDL_MOUSEBUTTONUP);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WindowHostTest, ASignalEndsTheRunEvenWithoutFocus)
{
    SendWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    // The host must exist by now, because by default SIGTERM ends the process. Run has to notice
    // the signal although no frames are being made, or the test would hang.
    std::raise(SIGTERM);
    host->Run();
    EXPECT_TRUE(Get<Application>().WantsToQuit());
}

}  // namespace
}  // namespace tuckaway
