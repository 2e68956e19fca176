/*
 * Feeds finds, misses and idle frames to a combo counter and checks which reward thresholds pay
 * and how the count falls. The rows come from remote values, so a test starts a game with them
 * before Open creates the combo. The last count and next threshold are taken from the ComboChanged
 * event; Find reports the thresholds paid, and Idle runs the clock and the combo frame by frame.
 */
#include "game/Levels/Combo.h"

#include "game/Configs/GameConfiguration.h"
#include "support/InfrastructureTest.h"

#include <gmock/gmock.h>

namespace tuckaway {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ComboTest : public InfrastructureTest, public Object {
protected:
    void StartPlain(const std::string& rows) { StartNewGame(fmt::format(R"({{"combo_bonuses": "{}"}})", rows)); }

    void Open(int savedCount = 0, int savedNext = 0)
    {
        combo.emplace(Get<GameConfiguration>(), savedCount, savedNext, Player());
        combo->ComboChanged.Subscribe(this, [this](float newCount, int newNext, bool) {
            count = newCount;
            next = newNext;
        });
        // Init raises the event with the first values, so the subscription has to be in place
        // before it.
        combo->Init();
    }

    /// Answers the thresholds that paid.
    std::vector<int> Find(int times)
    {
        std::vector<int> paid;
        while (times-- > 0) {
            if (const auto row = combo->AddComboCounter(1)) {
                paid.push_back(row->ComboCount);
            }
        }
        return paid;
    }

    void Idle(double seconds)
    {
        for (; seconds > 0; seconds -= FrameTime) {
            Step();
            // The clock moves first and the combo then sees the new time. A part of a frame is
            // rounded up to a whole one.
            combo->Update();
        }
    }

    std::optional<Combo> combo;
    float count = -1;
    int next = -1;
};

TEST_F(ComboTest, TheFirstRowPaysOnlyAfterAMiss)
{
    StartPlain("5:gem_2;3:gem_1");
    const int gems = Player().Gems();
    Open();
    EXPECT_EQ(next, 5);
    // A fresh combo aims at 5 and passes 3 without pay; the finds after the fifth neither pay nor
    // raise the count.
    EXPECT_THAT(Find(7), ElementsAre(5));
    EXPECT_EQ(count, 5);

    combo->DecreaseOnMiss();
    // The miss takes effect at the next update, not at once.
    EXPECT_EQ(count, 5);
    Idle(FrameTime);
    EXPECT_EQ(count, 0);
    EXPECT_THAT(Find(5), ElementsAre(3, 5));
    // Two gems for the first 5, then one for 3 and two for 5 after the miss.
    EXPECT_EQ(Player().Gems(), gems + 5);
}

TEST_F(ComboTest, ASavedComboGoesOnWithoutPayingTwice)
{
    StartPlain("2:gem_1;4:gem_1;6:gem_1");
    // Three finds are saved with 6 as the next threshold, so the fourth find passes the row at 4
    // without paying it again.
    Open(3, 6);
    EXPECT_THAT(Find(3), ElementsAre(6));
}

TEST_F(ComboTest, AnEmptyRewardListPaysNothing)
{
    StartPlain("none");
    ASSERT_THAT(Get<GameConfiguration>().ComboBonuses().Rewards, IsEmpty());
    Open();
    EXPECT_THAT(Find(30), IsEmpty());
    EXPECT_EQ(next, 0);
}

TEST_F(ComboTest, TheCooldownVariantDrainsAfterItsDelayAndEverMoreSlowly)
{
    StartNewGame(R"({"combo_cooldown_active": true, "combo_cooldown_bonuses": "1:gem_1;5:gem_1;9:gem_1",
                     "combo_start_decrease": 1, "combo_decrease_speed": 2, "combo_cooldown_reduce": 2})");
    Open();
    Find(4);
    Idle(0.9);
    EXPECT_EQ(count, 4);
    Idle(1.1);
    // Two idle seconds in all, of which the first is the delay. The next one costs 0.5 and the one
    // after that 0.25; the tolerance allows for whole frames.
    EXPECT_NEAR(count, 3.5, 0.03);
    Idle(1);
    EXPECT_NEAR(count, 3.25, 0.03);

    // The row at 5 pays on the fifth find, although the count had drained to about 3.25 and one
    // more would make just 4.25.
    EXPECT_THAT(Find(1), ElementsAre(5));
    combo->DecreaseOnMiss();
    EXPECT_THAT(Find(1), IsEmpty());
    Idle(60);
    // However long it drains, the count stops at zero.
    EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace tuckaway
