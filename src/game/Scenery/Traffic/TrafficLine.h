#pragma once

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/Scenery/Traffic/Capacity.h"
#include "game/Scenery/Traffic/RandomPause.h"

namespace tuckaway {

class Transport;

/// One straight lane. Its speed is a share of the lane per second, so a longer lane is a faster one.
class TrafficLine final : public Component {
public:
    struct TransportData {
        tuckaway::Sprite Sprite;
        bool Animated = true;

        void Describe(Fields& fields);
    };

    Event<TrafficLine*> NeedSpawnTrasport;
    Event<Transport*> NeedDespawnTransport;

    void Describe(Fields& fields) override;

    void Init();
    void InitDelay() { _pause.Restart(); }
    void CreateTransport(Transport& transport);
    int MostVehicles() const { return MostOnTheWay(1 / _speed, _pause.Shortest()); }

private:
    void Update() override;
    void FillLane();

    bool _directionRight = false;
    Ref<Node> _rightPoint;
    Ref<Node> _leftPoint;
    float _speed = 0.005f;
    int _sortingOrder = 0;
    std::vector<TransportData> _transportSprites;
    RandomPause _pause;
    /// It opens with vehicles all along it, for a scene that is often left before one could drive into view.
    bool _startsBusy = false;

    bool _initialized = false;
    std::vector<Ref<Transport>> _transports;
    Vec2 _startPoint;
    Vec2 _finishPoint;
};

}  // namespace tuckaway
