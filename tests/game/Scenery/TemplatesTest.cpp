/*
 * Loads the scenery templates found in the baked content under one map node and runs them together
 * for two minutes, so a new template is covered with no change here.
 */
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenPlayer.h"
#include "game/Scenery/SceneryTest.h"
#include "game/Scenery/Traffic/TownCar.h"
#include "game/Scenery/Traffic/TrafficManager.h"

namespace tuckaway {

using SceneryTemplatesTest = SceneryTest;

TEST_F(SceneryTemplatesTest, AllRunForTwoMinutesWithoutErrorsOrGrowthAndLeaveNothingRunning)
{
    Node& map = Make("name: Map");
    const std::filesystem::path templates = BakedContent() / "templates";
    for (const auto& file : std::filesystem::recursive_directory_iterator(templates / "scenery")) {
        if (file.is_regular_file()) {
            Make("template: " + file.path().lexically_relative(templates).replace_extension().string(), &map);
        }
    }
    // Guards against an empty or wrong folder, with which the checks below would prove little.
    ASSERT_GT(map.Children().size(), 40u);
    for (TrafficManager* traffic : map.GetAllInChildren<TrafficManager>()) {
        traffic->Init(TownCars());
    }

    const auto nodeCounts = Changes(120, [this] { return engine.Scenes().CountNodes(); });
    // `Changes` adds an entry at each difference, so a single entry means that the node count
    // never moved.
    EXPECT_THAT(nodeCounts, testing::SizeIs(1));

    map.Destroy();
    Run(0.1);
    EXPECT_EQ(TweenPlayer::Current().Count(), 0);
}

}  // namespace tuckaway
