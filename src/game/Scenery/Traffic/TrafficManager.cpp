/*
 * Runs one spawning loop per route, which takes a car from a shared pool, puts it at the route's
 * first point and starts it. A car stays in `_cars` from its spawn until its `RouteEnded` event or
 * the destruction of this component, and both ends go through `ReturnToPool`. `Init` has to come
 * first, since it sets the pool that the spawns use.
 */
#include "game/Scenery/Traffic/TrafficManager.h"

#include "engine/core/Waits.h"
#include "engine/scene/Authoring.h"
#include "game/Scenery/Draws.h"
#include "game/Scenery/Traffic/TownCar.h"

namespace tuckaway {

void TrafficManager::Describe(Fields& fields)
{
    fields.Optional("activeTraffic", _activeTraffic);
    fields("frontOrientedSprites", _frontOrientedSprites);
    fields("backOrientedSprites", _backOrientedSprites);
    fields("routes", _routes);
    if (_frontOrientedSprites.empty() || _backOrientedSprites.empty()) {
        fields.Fail(_frontOrientedSprites.empty() ? "frontOrientedSprites" : "backOrientedSprites",
                    "needs at least one picture");
    }
}

void TrafficManager::InitAll(const Node& root, Pool<TownCar>& carPool)
{
    for (TrafficManager* street : root.GetAllInChildren<TrafficManager>()) {
        street->Init(carPool);
    }
}

void TrafficManager::Init(Pool<TownCar>& carPool)
{
    _carPool = &carPool;
    _cars.clear();
    StartAllRoutes();
}

void TrafficManager::OnDestroyed()
{
    // The list is emptied before the walk, so nothing that a despawn sets off can change it
    // underneath the loop.
    for (const Ref<TownCar>& car : std::exchange(_cars, {})) {
        if (car) {
            ReturnToPool(*car);
        }
    }
}

void TrafficManager::StartAllRoutes()
{
    for (const Route& route : _routes) {
        _carPool->AddSpares(route.MostCars());
        StartRouteAsync(route);
    }
}

// Taken by value, so that the coroutine keeps its own route across the waits.
Task<> TrafficManager::StartRouteAsync(Route route)
{
    while (_activeTraffic) {
        StartRoute(route);
        co_await Delay(DrawFrom(route.spawnInterval));
    }
}

void TrafficManager::StartRoute(const Route& route)
{
    if (route.orientation != Orientation::Front && route.orientation != Orientation::Back) {
        throw std::out_of_range(fmt::format("{} is no orientation", route.orientation));
    }
    TownCar& car = _carPool->Spawn(&GetNode());
    car.GetNode().SetPosition(route.points.front()->Position());
    car.GetNode().SetRotation(0);
    car.RouteEnded.Subscribe(this, &TrafficManager::FinishRoute);
    car.SetSprite(GetSkin(route.orientation == Orientation::Front ? _frontOrientedSprites : _backOrientedSprites));
    _cars.emplace_back(car);
    car.StartRoute(route);
}

// Gives the pictures out in turn: A, B, C becomes B, C, A, and A is returned. An empty list would
// break the rotation, which is why `Describe` refuses one.
Sprite TrafficManager::GetSkin(std::vector<Sprite>& sprites)
{
    std::ranges::rotate(sprites, sprites.begin() + 1);
    return sprites.back();
}

void TrafficManager::FinishRoute(TownCar* townCar)
{
    if (townCar) {
        std::erase(_cars, townCar);
        ReturnToPool(*townCar);
    }
}

void TrafficManager::ReturnToPool(TownCar& townCar)
{
    townCar.RouteEnded.Unsubscribe(this);
    _carPool->Despawn(townCar);
}

TUCKAWAY_COMPONENT(TrafficManager);

}  // namespace tuckaway
