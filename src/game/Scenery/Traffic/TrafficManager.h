#pragma once

#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Pool.h"
#include "game/Scenery/Traffic/Route.h"

namespace tuckaway {

class TownCar;

/// Sends cars down its routes at random intervals, from when its level hands it the pool.
class TrafficManager final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The pool must outlive it.
    void Init(Pool<TownCar>& carPool);
    /// What a level does on entering: hands every street below `root` the pool.
    static void InitAll(const Node& root, Pool<TownCar>& carPool);
    /// No more cars enter; those on their way drive on.
    void Deactivate() { _activeTraffic = false; }

private:
    void OnDestroyed() override;

    void StartAllRoutes();
    Task<> StartRouteAsync(Route route);
    void StartRoute(const Route& route);
    static Sprite GetSkin(std::vector<Sprite>& sprites);
    void FinishRoute(TownCar* townCar);
    void ReturnToPool(TownCar& townCar);

    Pool<TownCar>* _carPool = nullptr;
    bool _activeTraffic = true;
    std::vector<Sprite> _frontOrientedSprites;
    std::vector<Sprite> _backOrientedSprites;
    std::vector<Route> _routes;
    std::vector<Ref<TownCar>> _cars;
};

}  // namespace tuckaway
