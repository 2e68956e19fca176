#pragma once

#include "engine/core/Color.h"
#include "engine/render/Atlas.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace tuckaway {

class DrawList;
class Screen;

/// The window and what draws into it. There is one at a time.
class Device final : public IAtlasTexture {
public:
    enum class Kind { Window, Offscreen };

    /// A window is made smaller where the display is too low for it. Throws when there is no display.
    Device(Kind kind, const std::string& title, int width, int height);
    ~Device() override;

    void SetIcon(const Bitmap& icon);

    void Resize(int width, int height) override;
    void Upload(int x, int y, const Bitmap& bitmap) override;

    /// Takes a list that is in pixels.
    void Draw(const DrawList& list, const Screen& screen, Color background);
    /// What was drawn since the last `Present`.
    Bitmap ReadPixels() const;
    void Present();

    /// In pixels.
    Vec2 Size() const;
    /// Pixels to one of the units that the mouse is reported in: more than 1 on a dense display.
    float PixelDensity() const;

private:
    /// Starts and ends SDL's video, also when the constructor throws.
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };
    struct Closer {
        void operator()(SDL_Window* window) const;
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
    };

    Video _video;
    std::unique_ptr<SDL_Window, Closer> _window;
    std::unique_ptr<SDL_Renderer, Closer> _renderer;
    std::unique_ptr<SDL_Texture, Closer> _texture;
};

}  // namespace tuckaway
