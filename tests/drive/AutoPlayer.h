#pragma once

#include "drive/GameDriver.h"

#include <set>

namespace tuckaway {

/// Plays like a player: follows the lessons, finds items, buys what it can afford, takes part in the side features,
/// claims rewards, and goes away when it is out of energy. It reads the models to decide what it wants, as a player
/// reads badges, but it acts by the pointer alone. It takes over from whatever state the game is in.
class AutoPlayer {
public:
    explicit AutoPlayer(GameDriver& game) : _game(game) {}

    /// Both throw, with what is on the screen, when no order has been completed for a long while.
    void PlayOrders(int count);
    void PlayUntil(const std::function<bool()>& isDone);

private:
    void TakeTurn();
    bool AnswerPlatformScreens();
    bool AnswerPopup();
    void ChooseOrder();
    void ChooseDrive();
    void PlayLevel();
    void FollowBoosterLesson();
    void LookAfterTown();

    /// Presses the first of these that is within reach.
    bool PressAny(std::initializer_list<std::string_view> buttons);
    template <class Panel>
    bool IsInFront() const;
    /// Lobby buttons that have something to offer, and were not yet tried since the last order.
    std::vector<std::string> Errands();
    bool CanBuySomething();
    void RestIfShortOf(int energy);
    int CompletedOrders();

    GameDriver& _game;
    std::vector<Spot> _buttons;
    std::set<std::string> _errandsRun;
};

}  // namespace tuckaway
