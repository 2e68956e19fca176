/*
 * Places collectables of the various kinds on a spawn point and checks how they look, move and
 * take taps. A test places an item, sets off its behaviour with Tick, lets time run and then
 * measures nodes, colliders or pixels. Find hands the item back and frees its point, which a scene
 * with a single point needs before the next Place. Several tests rely on the pool handing out the
 * same item again, to show that nothing of its earlier use remains.
 */
#include "game/Collectables/CollectableKinds.h"

#include "ItemsTest.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Collectables/Kinds/Egg.h"
#include "game/Scenery/EnvironmentItems/QuestTimer.h"

namespace tuckaway {

namespace {

using Type = CollectableItemType;

class CollectableKindsTest : public ItemsTest {
protected:
    static Node& NodeOf(const Item& item) { return item->GetItem().GetTransform(); }

    // Sets off a kind's timed behaviour at a moment the test chooses. The timer is disabled first
    // so that it cannot also tick by itself; a kind without a QuestTimer is left as it is.
    static void Tick(const Item& item)
    {
        if (QuestTimer* timer = NodeOf(item).TryGet<QuestTimer>()) {
            timer->SetEnabled(false);
            timer->OnTimerTicked.Raise();
        }
    }

    bool TapReaches(const Item& item, Vec2 point)
    {
        // Colliders may sit on child nodes, so the hit is traced up to its item and compared by
        // address. A tap that lands on another item counts as a miss.
        const Collider* hit = Get<Stage>().ColliderAt(point, Layer("Items"));
        return hit && hit->GetNode().GetInParents<ICollectableItem>() == &item->GetItem();
    }

    /// Tries the middle of each side of each of its pictures.
    void ExpectTapsAllOver(const Item& item)
    {
        for (const SpriteRenderer* part : NodeOf(item).GetAllInChildren<SpriteRenderer>()) {
            ASSERT_TRUE(part->GetSprite()) << part->GetNode().Path();
            const Rect box = part->Bounds();
            const Vec2 middle = box.Center();
            for (const Vec2 point :
                 {Vec2{box.min.x, middle.y}, {box.max.x, middle.y}, {middle.x, box.min.y}, {middle.x, box.max.y}}) {
                // A part named Shadow may lie outside the tap target; the other parts must be
                // covered on all four sides.
                EXPECT_TRUE(part->GetNode().Name() == "Shadow" || TapReaches(item, point)) << part->GetSprite().Name();
            }
        }
    }
};

TEST_F(CollectableKindsTest, EveryKindIsEasyToTapAndStaysNearItsPointWhateverItDoes)
{
    const Log::Capture log;
    engine.Resize(720, 960);
    Start("places: [[0, 0]]");
    for (const CollectableKind& kind : CollectableKinds()) {
        SCOPED_TRACE(fmt::format("{}", kind.type));
        // Eight placements per kind, as a kind can look different from one to the next; flowers,
        // for one, vary in their petals.
        for (int look = 0; look < 8; ++look) {
            const Item item = Place(kind.type);
            Wheel(-20);
            const Collider& collider = *NodeOf(item).GetInChildren<Collider>();
            // The target's width in screen pixels is measured after wheeling one way, and the
            // coverage of the pictures after wheeling the other way.
            EXPECT_GE(mainCamera.WorldToScreenMatrix().Bounds(collider.Bounds()).Width(), 100);

            Wheel(20);
            Tick(item);
            // Twenty moments of 0.2 seconds follow the item for 4 seconds after its tick.
            // HasFailure covers the whole test, so after a first failure these checks stop for the
            // remaining looks and kinds too, which keeps the output short.
            for (int moment = 0; moment < 20 && !HasFailure(); ++moment) {
                Run(0.2);
                ExpectTapsAllOver(item);
                // The spawn point is at the origin, so the length of the position is the distance
                // from that point.
                EXPECT_LT(item->GetTargetTransform().Position().Length(), 1.2f);
            }
            Find(item);
        }
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(CollectableKindsTest, TheTargetCoversEveryResidentsItems)
{
    Start("places: [[0, 0]]");
    Wheel(20);
    const Item item = Place(Type::Common);
    int tried = 0;
    for (const std::string& name : ConfigsInstaller::ListNamedContent(engine.Services()).pictures) {
        if (name.starts_with("items/")) {
            // One placed item wears each picture in turn, so its collider has to fit them all
            // without being adapted to any.
            NodeOf(item).GetInChildren<SpriteRenderer>()->SetSprite(Get<SpriteCatalog>().Get(name));
            ExpectTapsAllOver(item);
            ++tried;
        }
    }
    // Guards against a listing without such pictures, with which the loop would check nothing and
    // still pass.
    EXPECT_GT(tried, 0);
}

TEST_F(CollectableKindsTest, AnItemFliesOnTopAndComesBackAsNew)
{
    Start("places: [[0, 0]]");
    const Item item = Place(Type::Common);
    const Node& picture = *NodeOf(item).Find("Picture");
    // Taken before the blink, as the normal scale that both the flight and the next placement must
    // return to.
    const Vec2 size = picture.Scale();
    item->Blink(true);
    Run(0.2);
    EXPECT_GT(picture.Scale().x, 1.2f * size.x);

    // Called in the middle of a blink: the enlarged scale has to be undone, and the item must stop
    // taking taps.
    item->PrepareToFly();
    Run(0.2);
    EXPECT_EQ(picture.Scale(), size);
    EXPECT_EQ(picture.GetLayer(), Layer("OnTop"));
    EXPECT_FALSE(TapReaches(item, {0, 0.3f}));

    item->SetScale({3, 3});
    Find(item);
    // Getting the same item back is what gives the checks below their meaning, and it keeps
    // `picture` pointing at the item under test.
    ASSERT_EQ(Place(Type::Common), item);
    EXPECT_EQ(picture.Scale(), size);
    EXPECT_EQ(picture.GetLayer(), Layer());
    EXPECT_TRUE(TapReaches(item, {0, 0.3f}));
}

TEST_F(CollectableKindsTest, ALiftedItemSitsOnThePropThatWouldHideIt)
{
    Make("ShapeRenderer: {box: [4, 4], fill: '#0000ff'}");
    // The prop alone. An item wholly behind it leaves the pixels equal to these, so a difference
    // means that the item can be seen.
    const auto bare = engine.Capture().pixels;
    for (const auto& [lift, seen] : {std::pair{"0.4", false}, {"0.6", true}}) {
        Start(fmt::format("lift: {}, places: [[0, 0.5]]", lift));
        const Item item = Place(Type::Frog);
        EXPECT_EQ(engine.Capture().pixels != bare, seen) << lift;
        // The item is taken away before the next pass, which starts again with another lift.
        Find(item);
    }
}

TEST_F(CollectableKindsTest, AButterflyTakenInMidFlightRestsWhenPlacedAgainAndFliesOnceForATick)
{
    Start("places: [[0, 0]]");
    const Item item = Place(Type::Butterfly);
    const Node& target = item->GetTargetTransform();
    const Animator& animator = NodeOf(item).Get<Animator>();
    const Vec2 perch = target.Position();
    Tick(item);
    // Stops partway through the flight, so the item goes back to the pool away from its perch.
    Run(1.5);
    Find(item);

    ASSERT_EQ(Place(Type::Butterfly), item);
    Run(0.5);
    EXPECT_THAT(target.Position(), IsAt(perch.x, perch.y));
    for (int flight = 0; flight < 2; ++flight) {
        Tick(item);
        Run(2);
        EXPECT_EQ(animator.StateName(), "Flutter");
        EXPECT_GT(Distance(target.Position(), perch), 0.2f);
        // This tick comes while the butterfly is out. After 2.5 more seconds it must be resting on
        // its perch, not on a further flight, and the second pass shows that the next tick sends
        // it out again.
        Tick(item);
        Run(2.5);
        EXPECT_EQ(animator.StateName(), "Rest");
        EXPECT_THAT(target.Position(), IsAt(perch.x, perch.y));
    }
}

TEST_F(CollectableKindsTest, AFlowerSpreadsItsPetalsEvenly)
{
    Start("places: [[0, 0]]");
    std::set<int> counts;
    for (int flower = 0; flower < 40; ++flower) {
        const Item item = Place(Type::Flower);
        const auto petals = NodeOf(item).Find("Petals")->GetAllInChildren<SpriteRenderer>();
        counts.insert(static_cast<int>(petals.size()));
        for (std::size_t index = 1; index < petals.size(); ++index) {
            const float gap = petals[index]->GetNode().Rotation() - petals[index - 1]->GetNode().Rotation();
            // The remainder removes full turns. With six petals, a step from 300 to 0 degrees is a
            // gap of -300, which becomes 60, the same as 360 / 6.
            EXPECT_NEAR(std::remainder(gap, 360), 360.0 / static_cast<double>(petals.size()), 0.01);
        }
        Run(0.3);
        Find(item);
    }
    // A set is sorted, so this demands that 5, 6, 7 and 8 petals each turned up among the forty
    // flowers, and no other number did.
    EXPECT_THAT(counts, testing::ElementsAre(5, 6, 7, 8));
}

TEST_F(CollectableKindsTest, ANestShowsUpToThreeEggsThatJumpAndLand)
{
    Start("places: [[0, 0]]");
    std::set<std::size_t> counts;
    for (int nest = 0; nest < 30; ++nest) {
        const Item item = Place(Type::Nest);
        const Node& shell = *NodeOf(item).Find("FirstEgg/Shell");
        Tick(item);
        Run(0.5);
        counts.insert(NodeOf(item).GetAllInChildren<Egg>().size());
        // Half a second after the tick the first shell is in the air, and a second later it must
        // be back at its own origin. This is checked for every nest, whatever number of eggs was
        // counted.
        EXPECT_GT(shell.LocalPosition().y, 0.1f);
        Run(1);
        EXPECT_THAT(shell.LocalPosition(), IsAt(0, 0));
        Find(item);
    }
    EXPECT_THAT(counts, testing::ElementsAre(0, 1, 2, 3));
}

TEST_F(CollectableKindsTest, AGuitarGivesOffNotes)
{
    Start("places: [[0, 0]]");
    const Item item = Place(Type::Guitar);
    Tick(item);
    Run(1);
    EXPECT_GT(NodeOf(item).GetInChildren<ParticleSystem>()->ParticleCount(), 0);
}

TEST_F(CollectableKindsTest, ThereIsNoSpider)
{
    Start("places: [[0, 0]]");
    // Place throws a plain std::logic_error when there is no room, which would not satisfy this
    // check. The Add that follows shows that the failed attempt left the single point free.
    EXPECT_THROW(Place(Type::Spider), std::out_of_range);
    EXPECT_EQ(Add({1}), 1);
}

}  // namespace

}  // namespace tuckaway
