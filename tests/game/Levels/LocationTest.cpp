#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Pool.h"
#include "engine/scene/TemplateLibrary.h"
#include "game/Collectables/SpawnPoint.h"
#include "game/Core/LevelId.h"
#include "game/Infrastructure/CameraController/LocationBounds.h"
#include "game/Levels/LevelScenes/DriveSight.h"
#include "game/Scenery/PathBuilder/TrackMover.h"
#include "game/Scenery/Traffic/TownCar.h"
#include "game/Scenery/Traffic/TrafficManager.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <limits>
#include <optional>

namespace tuckaway {
namespace {

/// The maps as they are authored, without the game round them.
class LocationTest : public EngineTest, public testing::WithParamInterface<LevelId> {
protected:
    Node& Load(int subLevel)
    {
        auto& templates = Get<TemplateLibrary>();
        const Value factory = templates.LoadScene(ToString(GetParam()))["LevelFactory"];
        const Value& name = factory[subLevel < 0 ? "_trackLevelScenes" : "_levelScenes"][std::to_string(subLevel)];
        Value map = *templates.Get({name.AsText()});
        for (const std::string& key : std::vector(map.Keys())) {
            if (key.ends_with("LevelScene")) {
                map.Take(key);
            }
        }
        return engine.Scenes().Persistent().InstantiateDescribed(std::move(map));
    }

    static std::vector<SpawnPoint*> PointsInBounds(const Node& map)
    {
        const Rect bounds = map.GetInChildren<LocationBounds>()->GetObjectsBounds();
        std::vector<SpawnPoint*> points = map.GetAllInChildren<SpawnPoint>();
        std::erase_if(points, [&](SpawnPoint* point) { return !bounds.Contains(point->GetPosition()); });
        return points;
    }

    static bool IsBelow(const Node& node, std::string_view name)
    {
        return node.Parent() && (node.Parent()->Name() == name || IsBelow(*node.Parent(), name));
    }

    static std::string Where(const SpawnPoint& point)
    {
        const Vec2 at = point.GetPosition();
        return fmt::format("{} at [{:.2f}, {:.2f}]", point.GetNode().Path(), at.x, at.y);
    }

    /// Puts a magenta shape of an item's size on every point, sorted as an item is or over everything, and counts how
    /// many pixels of each can be seen.
    std::vector<int> CountVisiblePixels(const std::vector<SpawnPoint*>& points, const Camera& camera, bool onTop)
    {
        std::vector<Node*> shapes;
        for (const SpawnPoint* point : points) {
            Node& shape =
                Make(fmt::format(R"(sprite: {{sprite: items/sportsmen/football, silhouette: true, color: "#ff00ff",
                                                        order: {}, sortOffset: {}}})",
                                 onTop ? 10000 : point->SortingOrder(), -point->Lift()));
            shape.SetPosition(point->GetPosition());
            shape.SetParent(point->GetParentTransform());
            shapes.push_back(&shape);
        }
        const Bitmap picture = engine.Capture();
        const float pixelsInAUnit = static_cast<float>(picture.height) / camera.View().Height();

        std::vector<int> counts;
        for (Node* shape : shapes) {
            const Rect box = shape->Get<SpriteRenderer>().Bounds();
            const Vec2 from = (box.min - camera.View().min) * pixelsInAUnit;
            const Vec2 to = (box.max - camera.View().min) * pixelsInAUnit;
            int& count = counts.emplace_back();
            for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
                for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
                    const Pixel pixel = picture.At(x, picture.height - 1 - y);
                    count += pixel.r > 240 && pixel.g < 15 && pixel.b > 240;
                }
            }
            shape->SetActive(false);
        }
        return counts;
    }
};

TEST_P(LocationTest, EverySubLevelHasEnoughPoints)
{
    for (const auto& [subLevel, least] : {std::pair{1, 40}, {2, 70}, {3, 100}}) {
        EXPECT_GE(std::ssize(PointsInBounds(Load(subLevel))), least) << "sub-level " << subLevel;
    }
}

TEST_P(LocationTest, PointsAreInUseAndApart)
{
    const std::vector<SpawnPoint*> points = PointsInBounds(Load(3));
    for (auto point = points.begin(); point != points.end(); ++point) {
        const Node& node = (*point)->GetNode();
        EXPECT_TRUE(IsBelow(node, "Spots") && !IsBelow(node, "Obstacles")) << Where(**point);
        for (auto other = points.begin(); other != point; ++other) {
            EXPECT_GE(Distance((*point)->GetPosition(), (*other)->GetPosition()), 0.8f)
                << Where(**point) << " and " << Where(**other);
        }
    }
}

TEST_P(LocationTest, MostOfAnItemShowsOnEveryPoint)
{
    const Node& map = Load(3);
    const Rect bounds = map.GetInChildren<LocationBounds>()->GetBounds();
    engine.Resize(1200, 1600);
    auto& camera = Make("Camera: {}").Get<Camera>();
    camera.GetNode().SetPosition(bounds.Center());
    camera.SetOrthographicSize(std::max(bounds.Height(), bounds.Width() / 0.75f) / 2);
    Step();

    const std::vector<SpawnPoint*> points = PointsInBounds(map);
    const std::vector<int> whole = CountVisiblePixels(points, camera, true);
    const std::vector<int> visible = CountVisiblePixels(points, camera, false);
    for (std::size_t i = 0; i < points.size(); ++i) {
        ASSERT_GT(whole[i], 100);
        EXPECT_GE(100 * visible[i] / whole[i], 60) << "percent shows on " << Where(*points[i]);
    }
}

TEST_P(LocationTest, TheDriveShowsEnoughPointsAndKeepsClearOfTheLimits)
{
    const Node& map = Load(-1);
    const TrackMover& mover = *map.GetInChildren<TrackMover>();
    const DriveSight sight(mover);
    const auto isShown = [&](const SpawnPoint* point) { return sight.Shows(point->GetPosition()); };
    EXPECT_GE(std::ranges::count_if(PointsInBounds(map), isShown), 40);

    const Rect limits = map.GetInChildren<LocationBounds>()->GetBounds();
    const Vec2 halfView{6, 8};
    const Rect allowed{limits.min + halfView, limits.max - halfView};
    const std::vector<Vec2> route = mover.ForecastRootPositions(0.5f);
    ASSERT_FALSE(route.empty());
    for (const Vec2 camera : route) {
        ASSERT_TRUE(allowed.Contains(camera)) << "the route passes " << camera.x << ", " << camera.y;
    }
}

INSTANTIATE_TEST_SUITE_P(All, LocationTest,
                         testing::Values(LevelId::Park, LevelId::Town, LevelId::Snow, LevelId::Beach, LevelId::Market),
                         [](const auto& info) { return ToString(info.param); });

/// Every view that the camera can show at the opening zoom holds 60 things or more. The fullest map is slid under a
/// view of 9 by 16 in steps of half a unit, across all of its limits, after 20 s in which the crowd, the boats and the
/// lanes' cars have moved off where they start, and the streets' traffic, started as the level starts it, has come
/// down the whole of its road. The drive's map is the same one with its vehicle.
class LocationViewTest : public LocationTest {
protected:
    /// What the location's installer and its level do on entering: bind the pool of cars and hand it every street.
    void StartTraffic(const Node& map)
    {
        const Value scene = Get<TemplateLibrary>().LoadScene(ToString(GetParam()));
        for (const std::string& key : scene.Keys()) {
            if (const Value* car = scene[key].IsMap() ? scene[key].Find("_townCar") : nullptr) {
                Scene& persistent = engine.Scenes().Persistent();
                BindPool<TownCar>(persistent.Services(), Template{car->AsText()});
                TrafficManager::InitAll(map, persistent.Services().Get<Pool<TownCar>>());
            }
        }
    }

    /// What a player counts as one thing, at the middle of its box: a node that draws something standing (order 0 or
    /// more) with all that is drawn below it, or a sorting group, however many pictures either has. Ground (below
    /// order 0), dressing lower than a third of a unit (tufts, pebbles, fallen leaves), smoke and sparks, and the
    /// border of the bounds count for nothing.
    static void CollectThings(const Node& node, std::vector<Vec2>& things)
    {
        if (!node.IsActiveInHierarchy() || node.TryGet<LocationBounds>()) {
            return;
        }
        const auto isDrawn = [](const Component* part) {
            const auto* drawn = dynamic_cast<const Renderer*>(part);
            return drawn && drawn->IsActiveAndEnabled() && !dynamic_cast<const ParticleSystem*>(drawn);
        };
        const auto* group = node.TryGet<SortingGroup>();
        const bool stands = group && group->IsEnabled()
                                ? group->SortingOrder() >= 0
                                : std::ranges::any_of(node.Components(), [&](const auto& part) {
                                      return isDrawn(part.get()) && static_cast<Renderer&>(*part).SortingOrder() >= 0;
                                  });
        if (!stands) {
            for (const Node* child : node.Children()) {
                CollectThings(*child, things);
            }
            return;
        }
        std::optional<Rect> box;
        for (const Renderer* drawn : node.GetAllInChildren<Renderer>()) {
            const Rect bounds = drawn->Bounds();
            if (isDrawn(drawn) && bounds.Width() > 0 && bounds.Height() > 0) {
                box = box ? box->Including(bounds) : bounds;
            }
        }
        if (box && box->Height() >= 1 / 3.f) {
            things.push_back(box->Center());
        }
    }
};

TEST_P(LocationViewTest, EveryViewHoldsSixtyThings)
{
    const Node& map = Load(3);
    StartTraffic(map);
    Run(20);
    std::vector<Vec2> things;
    CollectThings(map, things);

    const Vec2 view{9, 16};
    const Rect limits = map.GetInChildren<LocationBounds>()->GetBounds();
    const Rect centres{limits.min + view / 2, limits.max - view / 2};
    Vec2 thinnest;
    long least = std::numeric_limits<long>::max();
    int thin = 0;
    for (float x = centres.min.x; x <= centres.max.x + 0.01f; x += 0.5f) {
        for (float y = centres.min.y; y <= centres.max.y + 0.01f; y += 0.5f) {
            const Rect shown = Rect::FromCenter({x, y}, view);
            const long count = std::ranges::count_if(things, [&](Vec2 thing) { return shown.Contains(thing); });
            thin += count < 60;
            if (count < least) {
                thinnest = {x, y};
                least = count;
            }
        }
    }
    const std::string where = fmt::format("{} things in the view at [{}, {}]", least, thinnest.x, thinnest.y);
    RecordProperty("thinnest", where);
    EXPECT_GE(least, 60) << "the thinnest view holds " << where << ", and " << thin << " views hold fewer than 60";
}

INSTANTIATE_TEST_SUITE_P(All, LocationViewTest,
                         testing::Values(LevelId::Park, LevelId::Town, LevelId::Snow, LevelId::Beach, LevelId::Market),
                         [](const auto& info) { return ToString(info.param); });

}  // namespace
}  // namespace tuckaway
