#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "game/Collectables/SpawnPoint.h"
#include "game/Configs/CharactersConfig.h"
#include "game/Configs/SpecialOrderConfig.h"
#include "game/Infrastructure/CameraController/LocationBounds.h"
#include "game/Progression/DailyQuests/DailyQuestModel.h"
#include "game/Progression/Quests/QuestsModel.h"
#include "game/Progression/SpecialOrder/SpecialOrderModel.h"
#include "game/UI/Popups/GamePanel/GamePanel.h"
#include "support/LevelTest.h"

namespace tuckaway {
namespace {

/// What the game panel draws or takes taps on, as it stands on the screen.
struct ScreenWidget {
    std::string name;
    Rect box;
};

bool IsBelow(const Node& node, const Node& ancestor)
{
    for (const Node* step = &node; step; step = step->Parent()) {
        if (step == &ancestor) {
            return true;
        }
    }
    return false;
}

/// A button, also a locked one, or a picture or text that is seen.
bool Covers(const Node& node, const WidgetState& state)
{
    if (const auto* button = node.TryGet<Button>(); button && button->IsEnabled()) {
        return true;
    }
    const auto* graphic = node.TryGet<Graphic>();
    if (!graphic || !graphic->IsEnabled() || graphic->Alpha() * state.tint.a <= 0) {
        return false;
    }
    if (const auto* image = dynamic_cast<const Image*>(graphic)) {
        return static_cast<bool>(image->GetSprite());
    }
    const auto* text = dynamic_cast<const Text*>(graphic);
    return !text || !text->GetText().empty();
}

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

    std::vector<ScreenWidget> GamePanelWidgets()
    {
        const Node& panel = View<GamePanel>().GetNode();
        std::vector<ScreenWidget> widgets;
        Get<UiRoot>().VisitShown([&](Node& node, const WidgetState& state) {
            if (!IsBelow(node, panel) || !Covers(node, state)) {
                return;
            }
            WidgetState shown = state;
            shown.ClipTo(node.Get<Widget>().GetRectTransform().LocalRect());
            if (shown.clip.Width() > 0 && shown.clip.Height() > 0) {
                widgets.push_back({node.Path().substr(panel.Path().size() + 1), shown.clip});
            }
        });
        return widgets;
    }

    /// The screen box of everything the item draws.
    Rect PictureOf(const ICollectable& item)
    {
        std::optional<Rect> world;
        for (const Renderer* renderer : item.GetItem().GetTransform().GetAllInChildren<Renderer>()) {
            if (renderer->IsEnabled() && renderer->Alpha() > 0) {
                world = world ? world->Including(renderer->Bounds()) : renderer->Bounds();
            }
        }
        const Rect box = world.value_or(Rect{item.GetPosition(), item.GetPosition()});
        return Rect{MainCamera().WorldToScreenPoint(box.min), MainCamera().WorldToScreenPoint(box.max)};
    }

    /// Adds each item of the field that is seen under a widget of the game panel, with its point and the widget that
    /// is furthest back, to the views where it is so.
    void FindItemsUnderWidgets(const std::string& view, std::map<std::string, std::vector<std::string>>& faults)
    {
        const std::vector<ScreenWidget> widgets = GamePanelWidgets();
        ASSERT_FALSE(widgets.empty()) << view;
        const Rect screen = Game().ScreenBounds();
        const Rect objects = Level().GetNode().GetInChildren<LocationBounds>()->GetObjectsBounds();
        std::vector<Ref<SpawnPoint>> points = Level().ChooseSpawnPoints();
        std::erase_if(points, [&](const Ref<SpawnPoint>& point) { return !objects.Contains(point->GetPosition()); });
        std::vector<Ref<ICollectable>> items = Spawner().CollectableItems();
        std::ranges::copy(Spawner().EventItems(), std::back_inserter(items));
        for (const Ref<ICollectable>& item : items) {
            const Rect picture = PictureOf(*item);
            if (!picture.Overlaps(screen)) {
                continue;
            }
            ++seen;
            const auto covering =
                std::ranges::find_if(widgets, [&](const auto& widget) { return picture.Overlaps(widget.box); });
            if (covering != widgets.end()) {
                const SpawnPoint& point = *points.at(item->GetSpawnPointIndex());
                faults[fmt::format("the item on {} at [{:.2f}, {:.2f}] is under {}", point.GetNode().Path(),
                                   point.GetPosition().x, point.GetPosition().y, covering->name)]
                    .push_back(view);
            }
        }
    }

    /// Items that were in view, so that the test cannot pass by seeing none.
    int seen = 0;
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

/// At the level's first view, in each window shape and with each kind of task panel, no item is hidden under a button
/// or panel of the screen, where a tap would open that instead. As many items as the task has go on the field.
TEST_P(FairHidingTest, NoItemIsUnderTheScreenAtTheFirstView)
{
    const LevelId location = GetParam();
    SetRemoteValues(R"({"max_items_on_field": 100})");
    Prepare([](ModelPlayer& player) {
        player.SkipLessons();
        player.OpenSideFeatures();
    });
    std::map<std::string, std::vector<std::string>> faults;
    // Each level is left with its task bar slid away, which the next one brings back.
    const auto check = [&](const std::string& view) {
        FindItemsUnderWidgets(view, faults);
        Press("HideTasks");
    };
    for (const auto size : {Options::WindowSize{540, 1260}, Options::WindowSize{540, 960}, {720, 960}}) {
        options.size = size;
        Start();
        const std::string shape = fmt::format("{}x{}", size.width, size.height);
        for (int subLevel = 1; subLevel <= 3; ++subLevel) {
            order = StartFirstOrder(Get<OrdersModel>(), subLevel);
            Enter(location, subLevel, LevelType::Order);
            check(fmt::format("{} order, {}", subLevel, shape));
            Get<DailyQuestModel>().StartTask(Get<DailyQuestModel>().CurrentDay(), false);
            Enter(location, subLevel, LevelType::Daily);
            check(fmt::format("{} daily task, {}", subLevel, shape));
            Get<SpecialOrderModel>().StartOrder();
            Enter(location, subLevel, LevelType::SpecialOrder);
            check(fmt::format("{} special order, {}", subLevel, shape));
        }
        const auto quest = Get<QuestsModel>().GetActiveCharacterQuestDatas().at(0);
        Get<QuestsModel>().StartLocationQuest(quest->CharacterId);
        Enter(location, -1, LevelType::Quest);
        check(fmt::format("drive, {}", shape));
    }
    EXPECT_GT(seen, 30);
    for (const auto& [fault, views] : faults) {
        ADD_FAILURE() << fmt::format("{}: {}, in {}", location, fault, fmt::join(views, "; "));
    }
}

INSTANTIATE_TEST_SUITE_P(All, FairHidingTest,
                         testing::Values(LevelId::Park, LevelId::Town, LevelId::Snow, LevelId::Beach, LevelId::Market),
                         [](const auto& info) { return ToString(info.param); });

}  // namespace
}  // namespace tuckaway
