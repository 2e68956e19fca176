#pragma once

#include "game/App/Game.h"
#include "game/Core/StateMashineStateType.h"
#include "platform/desktop/Options.h"

namespace tuckaway {

/// Something that a player could tap, and where.
struct Spot {
    std::string name;
    Vec2 point;
};

/// The whole game with no display, on a virtual clock, as seen and touched from outside.
class GameDriver {
public:
    static constexpr double FrameTime = 0.02;

    GameDriver(Options options, std::filesystem::path content);

    /// Quits as a closed window does, and starts again on the same data folder. The clock goes on.
    void Restart();

    template <class T>
    T& Get()
    {
        return _game->Services().Get<T>();
    }
    Engine& GetEngine() { return _game->GetEngine(); }
    VirtualTime& Time() { return _time; }
    /// For the next `Restart`.
    Options& GetOptions() { return _options; }

    void Step();
    void Wait(double seconds);
    /// False when it has not come true in that time.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Loses the focus, lets the hours pass, and regains it.
    void Away(double hours);

    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    /// In the middle of the screen. Positive zooms in.
    void Wheel(float notches);

    StateMashineStateType State();
    /// The scene being played: "Boot" until there is one.
    std::string SceneName();
    Rect ScreenBounds();
    /// Those that a tap would reach, back to front.
    std::vector<Spot> Buttons();
    /// The frontmost reachable button of that name. "Card/Play" is one named Play below a node named Card.
    std::optional<Spot> FindButton(std::string_view name);
    /// The items or buildings of the scene, also those that are out of view or behind a screen.
    std::vector<Spot> AllTargets();
    /// Whether a tap there would reach the scene.
    bool ReachesScene(Vec2 point);
    /// The targets that a tap would reach.
    std::vector<Spot> Targets();
    std::vector<std::string> Texts();
    void Shot(const std::filesystem::path& file);

private:
    Options _options;
    std::filesystem::path _content;
    VirtualTime _time;
    std::optional<Game> _game;
};

}  // namespace tuckaway
