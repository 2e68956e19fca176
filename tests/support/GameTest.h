#pragma once

#include "drive/GameDriver.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/UI/Framework/UiService.h"
#include "game/UI/GameUI.h"
#include "support/FastForward.h"

#include <gmock/gmock.h>

namespace tuckaway {

/// The whole game on a temporary data folder, played by taps. A step that cannot be taken throws, naming what was on
/// the screen; and any error in the log fails the test, unless the test has taken it out of `log.errors`.
class GameTest : public testing::Test {
protected:
    GameTest() { options.dataDir = data.Path(); }

    void TearDown() override
    {
        _game.reset();
        EXPECT_THAT(log.errors, testing::IsEmpty());
    }

    /// Changes the configuration as a server would, from the next start on: R"({"energy": 30})".
    void SetRemoteValues(const std::string& json)
    {
        options.remoteConfig = "file://" + data.Write("remote-values.json", json).string();
    }

    /// Quits, and plays the models alone, which takes no time to speak of.
    void Prepare(const std::function<void(ModelPlayer&)>& play)
    {
        Quit();
        FastForward(options, time, play);
    }

    /// Starts the game, or starts it again, and goes through the consent windows until the first scene is open.
    void Start()
    {
        Quit();
        _game.emplace(time, options, BakedContent());
        Await("the first scene", [this] {
            _game->AnswerConsent();
            return _game->IsPlaying();
        });
    }

    void Quit() { _game.reset(); }

    GameDriver& Game() { return _game.value(); }

    /// A service of the project or of the scene being played.
    template <class T>
    T& Get()
    {
        return Game().Get<T>();
    }

    template <class T>
    T& View()
    {
        return Get<UiService>().Get<T>();
    }

    PlayerInfo& Player() { return Get<PlayerInfo>(); }

    void Await(const std::string& what, const std::function<bool()>& condition, double seconds = 30)
    {
        if (!Game().WaitUntil(condition, seconds)) {
            throw std::runtime_error(fmt::format("waited in vain for {}. {}", what, Game().Describe()));
        }
    }

    /// Waits until the clouds have opened on the town (`House`) or on a level.
    void AwaitScene(StateMashineStateType state)
    {
        Await(ToString(state), [&] { return Game().State() == state && Game().IsPlaying(); });
    }

    /// Waits for the button to be within reach and at rest, taps it, and gives the screen time to answer.
    void Press(const std::string& button)
    {
        std::optional<Spot> spot;
        Await("the button " + button, [&] {
            const auto before = std::exchange(spot, Game().FindButton(button));
            return before && spot && Distance(before->point, spot->point) < 4;
        });
        Game().Tap(spot->point);
        Game().Wait(0.4);
    }

    /// Sits through the advert that was just asked for, and closes it.
    void WatchAdvert()
    {
        Game().Wait(4);
        Press("CloseAdvert");
    }

    /// Brings an item or a building into view and taps it. With no name, the nearest.
    void TapTarget(const std::string& name = {})
    {
        Await("a target " + name, [&] { return Game().TapTarget(name); });
    }

    bool Shows(const std::string& text)
    {
        const auto texts = Game().Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    TemporaryFolder data;
    Options options;
    VirtualTime time;
    Log::Capture log;

private:
    std::optional<GameDriver> _game;
};

}  // namespace tuckaway
