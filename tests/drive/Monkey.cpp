/*
 * Feeds a game random input and checks after each one that no balance is below zero. RunMonkey
 * draws a habit by weight from Habits, lets it act, and about half the time waits a little before
 * the check. A failure is thrown, which ends the run at the input after which it showed.
 */
#include "drive/Monkey.h"

#include "engine/input/PointerRouter.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"

namespace tuckaway {
namespace {

Vec2 AnyPoint(GameDriver& game)
{
    return game.ScreenBounds().max * Vec2{Random::Value(), Random::Value()};
}

void TapOneOf(GameDriver& game, const std::vector<Spot>& spots)
{
    game.Tap(spots.empty() ? AnyPoint(game) : Random::Element(spots).point);
}

void TapAButton(GameDriver& game)
{
    TapOneOf(game, game.Buttons());
}

void TapATarget(GameDriver& game)
{
    const std::vector<Spot> targets = game.Targets();
    TapOneOf(game, targets.empty() ? game.Buttons() : targets);
}

void TapTwice(GameDriver& game)
{
    const std::vector<Spot> buttons = game.Buttons();
    TapOneOf(game, buttons);
    // The list is taken once, so this tap may land where a button was before the first one changed
    // the screen.
    TapOneOf(game, buttons);
}

void PressBackKey(GameDriver& game)
{
    for (const bool down : {true, false}) {
        game.Get<PointerRouter>().SetBackKey(down);
        game.Step();
    }
}

void LeaveInMidPress(GameDriver& game)
{
    game.Get<PointerRouter>().Press(PointerRouter::LeftMouseId, AnyPoint(game));
    game.Step();
    // The press has no release, so the focus is lost while it is held; 0.01 hours is 36 seconds.
    game.Away(0.01);
}

struct Habit {
    /// Of a thousand inputs.
    int share;
    void (*act)(GameDriver&);
};

// The shares must add up to 1000, or the draw in RunMonkey could run past the end.
constexpr Habit Habits[] = {
    {330, TapAButton},
    {420, TapATarget},
    {50, TapTwice},
    {50, [](GameDriver& game) { game.Tap(AnyPoint(game)); }},
    {100, [](GameDriver& game) { game.Drag(AnyPoint(game), AnyPoint(game)); }},
    {25, [](GameDriver& game) { game.Wheel(Random::Range(-6.0f, 4.0f)); }},
    {10, PressBackKey},
    {5, LeaveInMidPress},
    {10, [](GameDriver& game) { game.Away(Random::Chance(0.2f) ? Random::Range(0.0f, 100.0f) : Random::Value()); }},
};

void CheckBalances(const PlayerInfo& player)
{
    bool isNegative = player.Coins() < 0 || player.Gems() < 0 || player.Energy() < 0 || player.XP() < 0;
    for (const BoosterType booster : MembersOf<BoosterType>()) {
        isNegative = isNegative || player.GetBoosterCount(booster) < 0;
    }
    if (isNegative) {
        throw std::runtime_error("a balance is below zero");
    }
}

}  // namespace

void RunMonkey(GameDriver& game, int inputs)
{
    for (; inputs > 0; --inputs) {
        const Habit* habit = Habits;
        // Subtracts shares until the draw falls within one: 800 leaves 470, then 50, then 0, which
        // picks the fourth habit.
        for (int draw = Random::Range(0, 1000); draw >= habit->share; ++habit) {
            draw -= habit->share;
        }
        habit->act(game);
        if (Random::Chance(0.5f)) {
            game.Wait(Random::Chance(0.03f) ? Random::Range(1.0f, 6.0f) : Random::Range(0.0f, 0.6f));
        }
        CheckBalances(game.Get<PlayerInfo>());
    }
}

}  // namespace tuckaway
