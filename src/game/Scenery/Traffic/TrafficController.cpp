/*
 * Answers the requests of its traffic lines from one pool. Lines raise events when they want a
 * vehicle or are done with one, and the handlers here spawn or despawn it. The pool is passed to
 * `Init`, or made here when a template is set.
 */
#include "game/Scenery/Traffic/TrafficController.h"

#include "engine/scene/Authoring.h"
#include "game/Scenery/Traffic/TrafficLine.h"
#include "game/Scenery/Traffic/Transport.h"

namespace tuckaway {

void TrafficController::Describe(Fields& fields)
{
    fields("_trafficLines", _trafficLines);
    fields.Optional("_transportTemplate", _transportTemplate);
}

void TrafficController::OnCreated()
{
    if (_transportTemplate) {
        Init(_ownPool.emplace(GetScene(), _transportTemplate));
    }
}

void TrafficController::Init(Pool<Transport>& transportPool)
{
    for (const Ref<TrafficLine>& line : _trafficLines) {
        line->Init();
        transportPool.AddSpares(line->MostVehicles());
        // The vehicle must be created within the event call, because a line filling itself up uses
        // its newest one straight afterwards. The pool is held by reference and must outlive the
        // subscriptions.
        line->NeedSpawnTrasport.Subscribe(
            this, [&transportPool](TrafficLine* asking) { asking->CreateTransport(transportPool.Spawn()); });
        line->NeedDespawnTransport.Subscribe(
            this, [&transportPool](Transport* transport) { transportPool.Despawn(*transport); });
    }
}

TUCKAWAY_COMPONENT(TrafficController);

}  // namespace tuckaway
