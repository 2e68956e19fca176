#pragma once

#include "game/App/Game.h"
#include "game/Core/StateMashineStateType.h"
#include "platform/desktop/Options.h"

namespace tuckaway {

/// Something that a player could tap, and where.
struct Spot {
    std::string name;
    Vec2 point;
    Ref<Node> node;
};

/// The whole game with no display, on a virtual clock, as seen and touched from outside.
class GameDriver {
public:
    static constexpr double FrameTime = 0.02;

    GameDriver(VirtualTime& time, Options options, std::filesystem::path content);

    /// Quits as a closed window does, and starts again on the same data folder. The clock goes on.
    void Restart();

    /// A service of the project or of the scene being played.
    template <class T>
    T& Get()
    {
        return Services().Get<T>();
    }
    Container& Services();
    Engine& GetEngine() { return _game->GetEngine(); }
    VirtualTime& Time() { return _time; }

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

    bool TapIfThere(std::string_view button);
    /// Accepts the terms and allows every privacy choice, whichever of the two is showing.
    void AnswerConsent();
    /// Drags the view until the nearest target of that name (or of any) is within reach, and taps it.
    bool TapTarget(std::string_view name = {});
    bool TapTarget(const std::function<bool(const Spot&)>& isWanted);

    StateMashineStateType State();
    /// In the town or a level, with the clouds open.
    bool IsPlaying();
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
    /// The state, the buttons and the texts, for a message.
    std::string Describe();
    void Shot(const std::filesystem::path& file);

private:
    std::optional<Vec2> FreePoint();

    Options _options;
    std::filesystem::path _content;
    VirtualTime& _time;
    std::optional<Game> _game;
};

}  // namespace tuckaway
