#include "engine/render/Camera.h"
#include "game/Collectables/SpawnPoint.h"
#include "game/Configs/CharactersConfig.h"
#include "game/Configs/SpecialOrderConfig.h"
#include "game/Infrastructure/CameraController/LocationBounds.h"
#include "support/LevelTest.h"

namespace tuckaway {
namespace {

/// In the running game, an item on each hiding place of a location's largest sub-level, with no other item near: the
/// camera, zoomed in, can bring it clear of the bars and buttons; at the widest zoom its target is 100 screen units
/// across or more and a tap anywhere within its middle reaches it; and a real tap collects it. Each point that fails is
/// named.
class FairHidingTest : public LevelTest, public testing::WithParamInterface<LevelId> {
protected:
    static constexpr float LeastTarget = 100;

    void PutOn(ICollectable& item, const SpawnPoint& point)
    {
        item.Init(point.GetParentTransform(), point.GetPosition(), point.Lift(), point.Index,
                  {point.SortingOrder(), item.GetItemId(), Get<ICameraController>().GetRelativeScale(),
                   Get<CharactersConfig>(), order->CharacterId(), Get<SpecialOrderConfig>()});
    }

    void BringIntoView(Vec2 position, float size)
    {
        const Task<> focus = Get<ICameraController>().FocusOn(position, size, 0, true, true);
        Game().WaitUntil([&] { return !focus.IsRunning(); }, 5);
        Game().Wait(0.1);
    }

    const Camera& MainCamera() { return *Get<Stage>().MainCamera(); }
    static const Collider& TargetOf(const ICollectable& item)
    {
        return *item.GetItem().GetTransform().GetInChildren<Collider>();
    }

    /// Where in `bounds`, at the share `at` of each side.
    static Vec2 Within(const Rect& bounds, Vec2 at) { return bounds.min + (bounds.max - bounds.min) * at; }
};

TEST_P(FairHidingTest, EveryPointCanBeSeenReachedAndTapped)
{
    StartInOrder();
    Enter(GetParam(), 3, LevelType::Order);
    Game().Wheel(100);
    Game().Wait(1);
    const float closest = MainCamera().OrthographicSize();
    Game().Wheel(-100);
    Game().Wait(1);
    const float widest = MainCamera().OrthographicSize();
    ASSERT_GT(widest, closest);
    const Ref<ICollectable> item = Spawner().CollectableItems().at(0);
    for (const auto* others : {&Spawner().CollectableItems(), &Spawner().EventItems()}) {
        for (const Ref<ICollectable>& other : *others) {
            other->GetItem().EnableCollider(other == item);
        }
    }
    const Layer items("Items");

    const Rect objects = Level().GetNode().GetInChildren<LocationBounds>()->GetObjectsBounds();
    std::vector<SpawnPoint*> points = Level().GetNode().GetAllInChildren<SpawnPoint>();
    std::erase_if(points, [&](const SpawnPoint* point) { return !objects.Contains(point->GetPosition()); });
    ASSERT_GE(points.size(), 100u);

    for (const SpawnPoint* point : points) {
        const auto at = fmt::format("{} at [{:.2f}, {:.2f}]", point->GetNode().Path(), point->GetPosition().x,
                                    point->GetPosition().y);
        PutOn(*item, *point);
        const Collider& target = TargetOf(*item);
        BringIntoView(target.WorldCenter(), closest);
        const Vec2 onScreen = MainCamera().WorldToScreenPoint(target.WorldCenter());
        EXPECT_TRUE(Game().ReachesScene(onScreen)) << "the bars or a button cover " << at;

        BringIntoView(target.WorldCenter(), widest);
        const Rect box = target.Bounds();
        const Vec2 size = MainCamera().WorldToScreenPoint(box.max) - MainCamera().WorldToScreenPoint(box.min);
        EXPECT_GE(std::min(size.x, size.y), LeastTarget) << "the target is small on " << at;
        for (const Vec2 share :
             {Vec2{0.5f, 0.5f}, Vec2{0.25f, 0.25f}, Vec2{0.75f, 0.25f}, Vec2{0.25f, 0.75f}, Vec2{0.75f, 0.75f}}) {
            const Collider* hit = Get<Stage>().ColliderAt(Within(box, share), items);
            EXPECT_EQ(hit, &target) << "a tap at " << share.x << ", " << share.y << " of the item misses on " << at;
        }
    }

    Game().Tap(MainCamera().WorldToScreenPoint(TargetOf(*item).WorldCenter()));
    Game().Step();
    EXPECT_THAT(Spawner().CollectableItems(), testing::Not(testing::Contains(item)))
        << "a tap on the item on the last point collected nothing";
}

INSTANTIATE_TEST_SUITE_P(All, FairHidingTest,
                         testing::Values(LevelId::Park, LevelId::Town, LevelId::Snow, LevelId::Beach, LevelId::Market),
                         [](const auto& info) { return ToString(info.param); });

}  // namespace
}  // namespace tuckaway
