#pragma once

#include "support/LevelTest.h"

namespace tuckaway {

/// The whole game in the town, with the lessons behind it and nothing open over the HUD.
class LobbyTest : public LevelTest {
protected:
    void StartInTown(int completedOrders = 3)
    {
        Prepare([&](ModelPlayer& player) {
            player.SkipLessons();
            player.Get<PlayerInfo>().SetPushNotoficatorPopupShown();
            player.PlayOrders(completedOrders);
        });
        Start();
        Game().Wait(1);
    }

    void StartOffline()
    {
        options.offline = true;
        StartInTown();
        std::erase(log.errors, "ERROR TAKE SERVER TIME");
    }

    void SetGems(int gems)
    {
        Player().TakeGems(Player().Gems(), "test", {});
        Player().AddGems(gems, "test", {}, true);
    }

    int WholeEnergy() { return PlayerInfo::WholeEnergy(Player().Energy()); }
    bool Offers(std::string_view button) { return Game().FindButton(button).has_value(); }
};

}  // namespace tuckaway
