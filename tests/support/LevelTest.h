#pragma once

#include "engine/render/Collider.h"
#include "engine/render/Stage.h"
#include "game/Collectables/CollectablesSpawner.h"
#include "game/Infrastructure/CameraController/ICameraController.h"
#include "game/Levels/LevelScenes/LevelScene.h"
#include "game/UI/GameUI.h"
#include "platform/Analytics.h"
#include "support/AnalyticsLines.h"
#include "support/GameTest.h"

namespace tuckaway {

/// Makes the first order of the queue the one in play, in that sub-level, as its card's Play button does.
inline std::shared_ptr<Order> StartFirstOrder(OrdersModel& orders, int subLevel)
{
    const std::shared_ptr<Order> order = orders.FirstOrder();
    orders.SetCurrentOrder(order->GetId());
    orders.StartOrder(order->GetId(), subLevel);
    orders.SetOrderInPlay(true, false);
    return order;
}

/// The whole game, taken straight into a level and played there by taps.
class LevelTest : public GameTest {
protected:
    /// Starts the game after that many orders, with every lesson seen, and opens the next order.
    void StartInOrder(int completedOrders = 2)
    {
        Prepare([&](ModelPlayer& player) {
            player.SkipLessons();
            player.PlayOrders(completedOrders);
        });
        Start();
        EnterOrder();
    }

    /// Starts the game in town with every side feature bought and waiting.
    void StartWithEveryFeature()
    {
        Prepare([](ModelPlayer& player) {
            player.SkipLessons();
            player.OpenSideFeatures();
        });
        Start();
        Player().AddEnergy(50, "test", {}, false);
    }

    /// The first drive that is waiting, at its location.
    std::shared_ptr<CharacterQuestData> EnterDrive()
    {
        const auto quest = Get<QuestsModel>().GetActiveCharacterQuestDatas().at(0);
        Get<QuestsModel>().StartLocationQuest(quest->CharacterId);
        Enter(quest->LevelId, -1, LevelType::Quest);
        return quest;
    }

    void EnterOrder()
    {
        order = Get<OrdersModel>().FirstOrder();
        const int subLevel = std::max(1, order->Sublevel());
        StartFirstOrder(Get<OrdersModel>(), subLevel);
        Enter(order->LevelId(), subLevel, LevelType::Order);
    }

    void Enter(LevelId location, int subLevel, LevelType type)
    {
        Player().SetCurrentGameLevel(location, subLevel, type);
        View<GameUI>().NeedLoadlevel.Raise();
        AwaitLevel();
    }

    /// Until the clouds have opened on the level that was asked for, and its top buttons are live.
    void AwaitLevel()
    {
        Await("the clouds", [this] { return !Game().IsPlaying(); });
        AwaitScene(StateMashineStateType::Level);
        Game().Wait(2);
    }

    void GoHome()
    {
        Press("Home");
        AwaitScene(StateMashineStateType::House);
    }

    /// Taps an item of the level's task, and no tournament item.
    void FindItem()
    {
        Ref<ICollectable> item;
        Await("an item", [&] { return !Spawner().Locked() && Spawner().GetNearestItem(CameraPosition(), item); });
        TapTarget(item->GetItem().GetTransform().Name());
    }

    void FindAll()
    {
        while (!Level().Completed()) {
            if (Spawner().IsCollectables()) {
                FindItem();
            }
            Game().Wait(0.3);
        }
    }

    /// A screen point that reaches the level, well away from every item.
    Vec2 EmptyPoint()
    {
        const std::vector<Spot> targets = Game().AllTargets();
        for (Vec2 point{540, 700}; point.y < 1500; point.y += 20) {
            const auto isNear = [&](const Spot& target) { return Distance(target.point, point) < 170; };
            if (Game().ReachesScene(point) && std::ranges::none_of(targets, isNear)) {
                return point;
            }
        }
        throw std::runtime_error("there is no empty place to tap. " + Game().Describe());
    }

    void SetEnergy(float energy) { Player().TakeEnergy(Player().Energy() - energy, "test", {}); }

    std::vector<Value> TakeEvents(std::string_view name = {})
    {
        Get<IMobileAnalytics>().SendEventsBuffer();
        return TakeAnalyticsLines(data, name);
    }

    LevelScene& Level() { return *Get<Scene>().Root().GetInChildren<LevelScene>(); }
    CollectablesSpawner& Spawner() { return Get<CollectablesSpawner>(); }
    Vec2 CameraPosition() { return Get<ICameraController>().GetCurrentCameraPosition(); }

    /// The one that `EnterOrder` opened.
    std::shared_ptr<Order> order;
};

}  // namespace tuckaway
