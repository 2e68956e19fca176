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
        line->NeedSpawnTrasport.Subscribe(
            this, [&transportPool](TrafficLine* asking) { asking->CreateTransport(transportPool.Spawn()); });
        line->NeedDespawnTransport.Subscribe(this, [this, &transportPool](Transport* transport) {
            transportPool.Despawn(*transport);
            // Spare ones must go when the map does, which may be long before the scene.
            transport->GetNode().SetParent(GetNode(), false);
        });
    }
}

TUCKAWAY_COMPONENT(TrafficController);

}  // namespace tuckaway
