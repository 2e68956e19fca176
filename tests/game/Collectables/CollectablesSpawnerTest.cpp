/*
 * Drives the spawner directly and checks where it puts items and which finds it reports. The
 * fixture subscribes to its three events and records what they deliver, so a test can tell a
 * normal find, an event find and a magnet pull apart. Taking a find locks the spawner until
 * SetLocked(false), and a point stays occupied until FreePoint. The tests call these steps singly,
 * or through Find where the sequence itself is not the subject.
 */
#include "ItemsTest.h"
#include "engine/render/Collider.h"

namespace tuckaway {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Object is a base so that the fixture can be the subscriber of the spawner's events.
class CollectablesSpawnerTest : public ItemsTest, public Object {
protected:
    CollectablesSpawnerTest()
    {
        Spawner().OnCollect.Subscribe(this, [this](Item item) { found.push_back(item); });
        Spawner().OnEventItemCollect.Subscribe(this, [this](Item item) { foundEvents.push_back(item); });
        Spawner().OnMagnetCollect.Subscribe(this, [this](std::vector<Item> items) { pulls.push_back(items); });
    }

    // The nearest item may lie far from x: with a single item at 10, At(0) returns that one.
    Item At(float x)
    {
        Item item;
        Spawner().GetNearestItem({x, 0}, item);
        return item;
    }

    std::vector<Item> found;
    std::vector<Item> foundEvents;
    std::vector<std::vector<Item>> pulls;
};

TEST_F(CollectablesSpawnerTest, RefillsOutOfViewWhileItCanAndNeverOutOfBounds)
{
    Start("places: [[0, 0], [1, 0], [2, 0], [3, 0], [99, 0], [10, 0]]");
    // Two ids get one place, because 10 is the only point that is both out of view and within the
    // bounds of 20.
    EXPECT_EQ(Add({1, 2}, true), 1);
    EXPECT_THAT(At(0)->GetPosition(), IsAt(10, 0));
    // With no point left out of view, the points at 0, 1, 2 and 3 are used after all. The fifth id
    // gets nothing, as 99 is out of bounds.
    EXPECT_EQ(Add({1, 2, 3, 4, 5}, true), 4);
    EXPECT_EQ(Add({1}), 0);

    const Item item = At(2);
    item->Collect();
    // Collecting does not free the point; that takes FreePoint, after which a new item lands on
    // the same spot.
    EXPECT_EQ(Add({1}), 0);
    Spawner().FreePoint(item->GetSpawnPointIndex());
    EXPECT_EQ(Add({1}), 1);
    EXPECT_THAT(At(2)->GetPosition(), IsAt(2, 0));
}

TEST_F(CollectablesSpawnerTest, KeepsItemsFromUnderTheScreensWidgetsWhileOtherPointsAreFree)
{
    // An item reaches from its foot up and to either side, so the points at 1 and 1.6 lie under the box too.
    Start("places: [[0, 0], [1, 0], [1.6, 0], [3, 0], [5, 0]]");
    const std::vector<Rect> covered{{{-0.2f, -0.2f}, {1.2f, 0.2f}}};
    const auto add = [&](const std::vector<int>& ids) {
        return Spawner().AddCollectables(CollectableItemType::Common, CharacterId::Farmer, ids, mainCamera.View(), 0,
                                         false, false, covered);
    };
    // Only 3 and 5 are clear of the covered box, so the two items must share those.
    EXPECT_EQ(add({1, 2}), 2);
    EXPECT_THAT(Spawner().CollectableItems().at(0)->GetPosition().x, testing::Ge(3));
    EXPECT_THAT(Spawner().CollectableItems().at(1)->GetPosition().x, testing::Ge(3));
    EXPECT_EQ(add({3, 4, 5}), 3) << "with only covered points left, they are used";
}

TEST_F(CollectablesSpawnerTest, AFindLocksOutTheNextAndAnIdStaysUntilItsLastItemGoes)
{
    Start("places: [[0, 0], [1, 0]]");
    // Two items with one id, so the id has to outlast the first find.
    Add({3, 3});
    const Item first = At(0);
    const Item second = At(1);
    first->Collect();
    // Ignored, because the find before it locked the spawner.
    second->Collect();
    EXPECT_THAT(found, ElementsAre(first));
    EXPECT_THAT(Spawner().GetCollectablesItemsIndexHashSet(), ElementsAre(3));

    Spawner().SetLocked(false);
    // The first item was already taken, so collecting it again adds nothing to `found`, even
    // without the lock.
    first->Collect();
    second->Collect();
    EXPECT_THAT(found, ElementsAre(first, second));
    EXPECT_THAT(Spawner().GetCollectablesItemsIndexHashSet(), IsEmpty());
}

TEST_F(CollectablesSpawnerTest, EventItemsAreTappedAndResizedButNeverCountedOrPulled)
{
    Start("places: [[0, 0]]");
    Add({1}, false, true);
    const Item item = Spawner().EventItems().front();
    const auto& collider = *item->GetItem().GetTransform().GetInChildren<CircleCollider>();
    const float atEight = collider.Radius();
    Wheel(-20);
    // The radius grows as the wheel turns: 2 / (1 + 8 / 12) is 2 / 1.667, or 1.2 times the earlier
    // one.
    EXPECT_FLOAT_EQ(collider.Radius() / atEight, 2 / (1 + 8.0f / 12));

    EXPECT_FALSE(Spawner().IsCollectables());
    Spawner().UseMagnetBooster({});
    // The magnet still reports once, with an empty list, as the event item is not one it may pull.
    EXPECT_THAT(pulls, ElementsAre(IsEmpty()));
    item->Collect();
    EXPECT_THAT(foundEvents, ElementsAre(item));
    EXPECT_THAT(found, IsEmpty());
}

TEST_F(CollectablesSpawnerTest, TheMagnetTakesTheNearestThreeThroughTheLock)
{
    Start("places: [[0, 0], [1, 0], [2, 0], [3, 0]]");
    Add({1, 2, 3, 4});
    // Seen from 9, these are 6, 7 and 8 away and the item at 0 is 9 away. They are looked up
    // before the pull, in the order in which it should deliver them.
    const std::vector<Item> nearest{At(3), At(2), At(1)};
    Spawner().SetLocked(true);
    Spawner().UseMagnetBooster({9, 0});
    At(0)->Collect();
    EXPECT_THAT(pulls, ElementsAre(nearest));
    EXPECT_THAT(found, IsEmpty());
}

TEST_F(CollectablesSpawnerTest, AHintHoldsItsItemUntilThatIsFound)
{
    Start("places: [[-1, 0], [1, 0]]");
    Add({1, 2});
    const Item earlier = Spawner().CollectableItems().front();
    Item hinted;
    EXPECT_TRUE(Spawner().GetHintItem({0, 0}, hinted));
    // Asked from the spot of the other item, the spawner still gives the earlier one. False means
    // that the hint is not a new one, and `hinted` is filled in all the same.
    EXPECT_FALSE(Spawner().GetHintItem(-earlier->GetPosition(), hinted));
    EXPECT_EQ(hinted, earlier);

    Find(hinted);
    EXPECT_TRUE(Spawner().GetHintItem({0, 0}, hinted));
    Find(hinted);
    EXPECT_FALSE(Spawner().GetHintItem({0, 0}, hinted));
    // With no items left, the variable is emptied as well, so an old hint does not linger in it.
    EXPECT_FALSE(hinted);
}

TEST_F(CollectablesSpawnerTest, ALevelThatWasLeftPlacesAndCollectsNothing)
{
    Start("places: [[0, 0], [1, 0]]");
    Add({1});
    const Item item = At(0);
    Spawner().SetActive(false);
    item->Collect();
    EXPECT_EQ(Add({1}), 0);

    Spawner().Dispose();
    // Lifting the lock rules it out as the reason why the next Collect is ignored.
    Spawner().SetLocked(false);
    item->Collect();
    EXPECT_THAT(found, IsEmpty());
}

}  // namespace

}  // namespace tuckaway
