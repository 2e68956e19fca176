#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "support/LevelTest.h"

namespace tuckaway {
namespace {

/// Every level that the tables can ask for at a location, in each mode, plays on for two minutes with no error logged
/// (the fixture fails on any), and once its traffic has filled it holds no more nodes than it did then.
class LevelsRunTest : public LevelTest, public testing::WithParamInterface<LevelId> {
protected:
    /// Until two minutes have passed or the level is over, as a drive's is when its route ends.
    void RunForTwoMinutes(const std::string& level)
    {
        Game().Wait(FillTime);
        const int filled = Nodes();
        int most = filled;
        for (double seconds = FillTime;
             seconds < 120 && Game().State() == StateMashineStateType::Level && !Level().Completed(); seconds += 1) {
            Game().Wait(1);
            most = std::max(most, Nodes());
        }
        EXPECT_EQ(most, filled) << level << " grew once its traffic had filled";
        if (Game().FindButton("Continue")) {
            Press("Continue");  // The drive's route has ended.
            AwaitScene(StateMashineStateType::House);
        } else {
            GoHome();
        }
    }

    int Nodes() { return Game().GetEngine().Scenes().CountNodes(); }

    /// Cars, walkers and pigeons have all set off by then.
    static constexpr double FillTime = 30;
};

TEST_P(LevelsRunTest, EveryModeRunsTwoMinutesWithoutErrorsOrGrowth)
{
    const LevelId location = GetParam();
    StartWithEveryFeature();
    Get<SpecialOrderModel>().StartOrder();
    auto& daily = Get<DailyQuestModel>();
    daily.StartTask(daily.CurrentDay(), false);
    AwaitLevel();
    GoHome();

    for (const int subLevel : {1, 2, 3}) {
        for (const LevelType type : {LevelType::Order, LevelType::Daily, LevelType::SpecialOrder}) {
            Player().AddEnergy(50, "test", {}, false);
            if (type == LevelType::Order) {
                order = StartFirstOrder(Get<OrdersModel>(), subLevel);
            }
            Enter(location, subLevel, type);
            RunForTwoMinutes(fmt::format("{} {} in sub-level {}", ToString(location), ToString(type), subLevel));
        }
    }

    const auto quest = Get<QuestsModel>().GetActiveCharacterQuestDatas().at(0);
    Get<QuestsModel>().StartLocationQuest(quest->CharacterId);
    Enter(location, -1, LevelType::Quest);
    RunForTwoMinutes(fmt::format("the drive at {}", ToString(location)));
}

INSTANTIATE_TEST_SUITE_P(All, LevelsRunTest,
                         testing::Values(LevelId::Park, LevelId::Town, LevelId::Snow, LevelId::Beach, LevelId::Market),
                         [](const auto& info) { return ToString(info.param); });

}  // namespace
}  // namespace tuckaway
