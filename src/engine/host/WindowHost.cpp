/*
 * Runs the game in a desktop window: it polls SDL events, passes pointers and the back key to the
 * router, and steps and presents the engine at the target frame rate. Focus decides the pace. With
 * it, each turn steps, draws and then sleeps until the next frame is due; without it, the game
 * stands still and the loop waits for events, redrawing only when the window needs it. Termination
 * signals merely set a flag, which the loop turns into an ordinary quit.
 */
#include "engine/host/WindowHost.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/core/Guarded.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Device.h"
#include "engine/render/SheetFile.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace tuckaway {
namespace {

/// Asleep, it looks this often for a signal, which may have woken some other thread.
constexpr int SignalCheckMilliseconds = 200;
constexpr int LargestIcon = 256;

// Atomic, as the signal may arrive on another thread than the one that runs the loop.
std::atomic<bool> quitSignalled;

void OnQuitSignal(int)
{
    // Very little is allowed inside a signal handler, so the quitting itself is left to `Turn`.
    quitSignalled = true;
}

void HandleQuitSignals(void (*handler)(int))
{
    std::signal(SIGINT, handler);
    std::signal(SIGTERM, handler);
}

std::optional<PointerButton> ButtonOf(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return PointerButton::Left;
    case SDL_BUTTON_RIGHT:
        return PointerButton::Right;
    case SDL_BUTTON_MIDDLE:
        return PointerButton::Middle;
    default:
        return std::nullopt;
    }
}

Bitmap IconOf(const Picture& picture)
{
    auto level = picture.levels.begin();
    // Takes the first level no wider than the limit, or the last one if all are wider: from 1024,
    // 512 and 256 it picks 256. The picture must have at least one level.
    while (level->width > LargestIcon && std::next(level) != picture.levels.end()) {
        ++level;
    }
    return SheetFile::ReadPixels(picture, *level);
}

}  // namespace

WindowHost::WindowHost(Engine& engine, const std::string& title, const std::string& icon)
    : _engine(engine), _device(engine.OpenWindow(title)), _application(engine.Services().Get<Application>()),
      _pointers(engine.Services().Get<PointerRouter>())
{
    if (!icon.empty()) {
        _device.SetIcon(IconOf(*engine.Services().Get<SpriteCatalog>().Get(icon).GetPicture()));
    }
    // Cleared before the handlers go in: a flag left from an earlier host would end this one at
    // once, and clearing it afterwards could lose a new signal.
    quitSignalled = false;
    HandleQuitSignals(OnQuitSignal);
}

// A second signal must not cut short the saving that follows.
WindowHost::~WindowHost()
{
    HandleQuitSignals(quitSignalled ? SIG_IGN : SIG_DFL);
}

void WindowHost::Run()
{
    while (!_application.WantsToQuit()) {
        Turn();
        if (_application.HasFocus()) {
            WaitForNextFrame();
        } else if (!_application.WantsToQuit()) {
            // With no event to fill in, SDL leaves what woke it in the queue for the next `Turn`.
            // The timeout bounds how long a signal can go unnoticed.
            SDL_WaitEventTimeout(nullptr, SignalCheckMilliseconds);
        }
    }
}

void WindowHost::Turn()
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Guarded([&] { Handle(event); });
    }
    if (quitSignalled) {
        _application.Quit();
    }
    // Events and signals come first, so no further frame is stepped once quitting was asked for.
    if (_application.WantsToQuit()) {
        return;
    }
    if (_application.HasFocus()) {
        _engine.Step();
        SDL_ShowCursor(_pointers.IsCursorHidden() ? SDL_DISABLE : SDL_ENABLE);
    }
    // The exchange stands first so that the flag is cleared in focus too; behind the `||` it would
    // be skipped and cause a stale redraw later.
    if (std::exchange(_needsRedraw, false) || _application.HasFocus()) {
        _engine.Present();
    }
}

void WindowHost::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        return _application.Quit();
    case SDL_WINDOWEVENT:
        return HandleWindow(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return HandleMouseButton(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return HandleFinger(event);
    case SDL_MOUSEMOTION:
        _mouse = MousePoint(event.motion.x, event.motion.y);
        return _pointers.MoveMouse(_mouse);
    case SDL_MOUSEWHEEL:
        if (_application.HasFocus()) {
            // The wheel acts at the last known mouse position.
            _pointers.Wheel(_mouse, {event.wheel.preciseX, event.wheel.preciseY});
        }
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Repeats are dropped, so a held key counts as one press. The second key is Android's back
        // button.
        if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
            _pointers.SetBackKey(event.type == SDL_KEYDOWN);
        }
        return;
    default:
        return;
    }
}

void WindowHost::HandleWindow(const SDL_Event& event)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return _engine.SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        // Fingers still down are forgotten: their later moves and lifts find no entry and are
        // ignored until they touch again.
        _fingers.clear();
        return _engine.SetFocus(false);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        _engine.Resize(static_cast<int>(_device.Size().x), static_cast<int>(_device.Size().y));
        [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
        _needsRedraw = true;
        return;
    default:
        return;
    }
}

void WindowHost::HandleMouseButton(const SDL_Event& event)
{
    const std::optional<PointerButton> button = ButtonOf(event.button.button);
    if (!button) {
        return;
    }
    _mouse = MousePoint(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONUP) {
        // Sent wherever the mouse is, unlike a press, so a drag that ends outside the screen's
        // bounds still ends.
        _pointers.Release(PointerRouter::MouseId(*button), _mouse);
        return;
    }
    // With no window manager, nothing else would ever give the focus back.
    _engine.SetFocus(true);
    // A click outside these bounds gives focus but presses nothing.
    if (_engine.GetScreen().Bounds().Contains(_mouse)) {
        _pointers.Press(PointerRouter::MouseId(*button), _mouse);
    }
}

void WindowHost::HandleFinger(const SDL_Event& event)
{
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // SDL gives touches as fractions of the window: 0.5 across 1280 pixels is 640.
    const Vec2 point = _engine.GetScreen().FromWindow(Vec2{touch.x, touch.y} * _device.Size());
    const auto finger = _fingers.find(touch.fingerId);
    if (finger == _fingers.end()) {
        if (event.type == SDL_FINGERDOWN && _engine.GetScreen().Bounds().Contains(point)) {
            int id = 0;
            // Finds the lowest free number: with 0 and 2 down, the next finger gets 1.
            while (std::ranges::any_of(_fingers, [id](const auto& down) { return down.second == id; })) {
                ++id;
            }
            _engine.SetFocus(true);
            _fingers.emplace(touch.fingerId, id);
            _pointers.Press(id, point);
        }
    } else if (event.type == SDL_FINGERUP) {
        // Extracting removes the entry and yields its number, which is then free for the next
        // finger.
        _pointers.Release(_fingers.extract(finger).mapped(), point);
    } else {
        _pointers.Move(finger->second, point);
    }
}

Vec2 WindowHost::MousePoint(int x, int y) const
{
    const Vec2 pixel{static_cast<float>(x), static_cast<float>(y)};
    // SDL reports the mouse in window units, which a dense display splits into several pixels: at
    // density 2, 100 becomes 200.
    return _engine.GetScreen().FromWindow(pixel * _device.PixelDensity());
}

void WindowHost::WaitForNextFrame()
{
    // At 60 frames a second this is about 16.7 ms. The lower limit of 1 prevents a division by
    // zero.
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(_application.TargetFrameRate(), 1);
    // Counts from when the last frame was due, so the time spent working does not add up. With 100
    // ms as the last due time, work ending at 105 sleeps until 116.7; work ending at 130 goes on
    // at once and counts anew from there, with no burst of frames to catch up.
    _nextFrame = std::max(_nextFrame + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

}  // namespace tuckaway
