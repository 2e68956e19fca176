#pragma once

#include "engine/Runtime.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/Stage.h"

namespace tuckaway {

class Device;
class DrawList;

struct EngineOptions {
    /// The baked content.
    std::filesystem::path content;
    std::uint64_t seed = 1;
    /// In pixels.
    int width = Screen::DefaultWindowWidth;
    int height = Screen::DefaultWindowHeight;
};

/// The `Runtime` with a screen, and the engine's services bound in the project's container. It needs no display and
/// touches no graphics driver until a window is opened or a frame is drawn.
class Engine {
public:
    /// Throws when the content is missing.
    Engine(const ITimeSource& time, const EngineOptions& options);
    ~Engine();

    Container& Services() { return _runtime.Services(); }
    SceneManager& Scenes() { return _runtime.Scenes(); }
    const Screen& GetScreen() const { return _screen; }

    /// One frame of the game, not drawn.
    void Step() { _runtime.Step(); }
    /// In pixels. Layouts follow in the next frame.
    void Resize(int width, int height);
    /// Losing it also ends every press, with no click.
    void SetFocus(bool hasFocus);

    /// From now on frames are drawn into it. Throws when there is no display.
    Device& OpenWindow(const std::string& title);
    /// Shows the game as it stands.
    void Present();
    /// The game as it stands, bars included.
    Bitmap Capture();
    /// Fills the list with the game as it stands: the main camera's view, then the widgets.
    void Compose(DrawList& list);

private:
    struct Output;

    Device& Draw();

    Screen _screen;
    SpriteCatalog _sprites;
    Stage _stage;
    std::unique_ptr<Output> _output;
    // Last, so that the scenes end while all the above still exists.
    Runtime _runtime;
};

}  // namespace tuckaway
