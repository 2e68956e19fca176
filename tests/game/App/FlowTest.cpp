/*
 * Follows a start through the states that are logged on the way: it ends in the Level state while
 * the first order is not done, and in House once it is.
 */
#include "game/Infrastructure/Advertising/IAdsSystem.h"
#include "support/GameTest.h"

namespace tuckaway {
namespace {

using enum StateMashineStateType;
using testing::ElementsAre;

class FlowTest : public GameTest {
protected:
    std::vector<std::string> TakeStates()
    {
        constexpr std::string_view prefix = "SET STATE ";
        std::vector<std::string> states;
        // Taking the lines leaves the log empty, so the next call sees only the states logged
        // after this one.
        for (const std::string& line : std::exchange(log.lines, {})) {
            if (line.starts_with(prefix)) {
                states.push_back(line.substr(prefix.size()));
            }
        }
        return states;
    }
};

TEST_F(FlowTest, APlayerStartsInTheFirstOrderUntilItIsDoneAndThenInTown)
{
    for (int start = 0; start < 2; ++start) {
        Start();
        EXPECT_THAT(TakeStates(), ElementsAre("Bootstrap", "LoadingUI", "SceneLoader", "Level"));
        EXPECT_EQ(Game().SceneName(), "Park");
        Game().Wait(2);
    }
    Prepare([](ModelPlayer& player) { player.PlayOrders(1); });
    Start();
    EXPECT_THAT(TakeStates(), ElementsAre("Bootstrap", "LoadingUI", "SceneLoader", "House"));
    EXPECT_EQ(Game().SceneName(), "TownMap");
}

}  // namespace
}  // namespace tuckaway
