/*
 * Joins the runtime to something visible: a window, or an offscreen device that is made when a
 * frame is first needed without one. Presenting and capturing take the same path: the stage and
 * the widgets are composed into a draw list, which is composed again if the atlas fills up, and
 * then drawn on the device of the current output.
 */
#include "engine/Engine.h"

#include "engine/Application.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Camera.h"
#include "engine/render/Device.h"
#include "engine/render/DrawList.h"
#include "engine/text/Localization.h"
#include "engine/ui/UiRoot.h"

namespace tuckaway {
namespace {

constexpr Color BackgroundWithoutCamera = Color::FromRgb(0x62c6ee);
/// Enough for the atlas to grow to its largest and then give up some sharpness.
constexpr int MostAttempts = 6;

}  // namespace

// The order of the members matters: the atlas is built on the device and the list on the atlas,
// and they are destroyed in reverse.
struct Engine::Output {
    Output(Device::Kind kind, const std::string& title, const Screen& screen)
        : kind(kind), device(kind, title, screen.WindowWidth(), screen.WindowHeight())
    {}

    Device::Kind kind;
    Device device;
    Atlas atlas{device};
    DrawList list{atlas};
};

Engine::Engine(const ITimeSource& time, const EngineOptions& options)
    : _sprites(options.content / "art"), _runtime(time, options.seed, options.content)
{
    if (!std::filesystem::is_directory(options.content / "art")) {
        throw std::runtime_error(fmt::format("the game's content is missing from {}", options.content.string()));
    }
    _screen.SetWindowSize(options.width, options.height);

    Container& services = Services();
    services.BindInstance(_screen);
    services.BindInstance(_sprites);
    services.BindInstance(_stage);
    services.Bind<AnimationLibrary>();
    services.Bind<Localization>();
    services.Bind<UiRoot>();
    services.Bind<PointerRouter>();
    // Widgets reach it without the container, so it has to exist before the first of them.
    services.Get<UiRoot>();
}

// Defaulted here because `Output` is incomplete in the header, and the `unique_ptr` needs its full
// type to delete it.
Engine::~Engine() = default;

void Engine::Resize(int width, int height)
{
    _screen.SetWindowSize(width, height);
    // An offscreen device keeps the size it was made with, so it is dropped and the next draw
    // makes one of the new size. A window stays.
    if (_output && _output->kind == Device::Kind::Offscreen) {
        _output.reset();
    }
}

void Engine::SetFocus(bool hasFocus)
{
    if (!hasFocus) {
        Services().Get<PointerRouter>().CancelAll();
    }
    Services().Get<Application>().SetFocus(hasFocus);
}

Device& Engine::OpenWindow(const std::string& title)
{
    // The old output goes first, so two devices never exist at once. The window may get another
    // size than it was asked for, so its real size is then read back into the screen.
    _output.reset();
    _output = std::make_unique<Output>(Device::Kind::Window, title, _screen);
    const Vec2 size = _output->device.Size();
    Resize(static_cast<int>(size.x), static_cast<int>(size.y));
    return _output->device;
}

void Engine::Present()
{
    Draw().Present();
}

Bitmap Engine::Capture()
{
    return Draw().ReadPixels();
}

void Engine::Compose(DrawList& list)
{
    list.Begin(_screen.Size(), _screen.PixelsPerUnit());
    if (const Camera* camera = _stage.MainCamera()) {
        camera->Draw(list);
    }
    Services().Get<UiRoot>().Draw(list);
    list.ToPixels(_screen.Viewport().min);
}

Device& Engine::Draw()
{
    if (!_output) {
        _output = std::make_unique<Output>(Device::Kind::Offscreen, "", _screen);
    }
    Compose(_output->list);
    // The first composition counts as an attempt, so at most five more follow. Each starts the
    // list afresh, and after the last the frame is drawn even if the atlas is still full.
    for (int attempt = 1; _output->atlas.IsFull() && attempt < MostAttempts; ++attempt) {
        _output->atlas.MakeRoom();
        Compose(_output->list);
    }
    const Camera* camera = _stage.MainCamera();
    _output->device.Draw(_output->list, _screen, camera ? camera->BackgroundColor() : BackgroundWithoutCamera);
    return _output->device;
}

}  // namespace tuckaway
