/*
 * Connects one controller per landing place to a shared pool of birds. Each frame it ticks the
 * controllers, whose events make it spawn a bird under this node or hand one back. The pool comes
 * from outside through `Init`, or is made here when a template is set.
 */
#include "game/Scenery/Traffic/PigeonsController.h"

#include "engine/scene/Authoring.h"
#include "game/Scenery/Traffic/PigeonVisual.h"

namespace tuckaway {

void PigeonsController::Describe(Fields& fields)
{
    fields("_pigeonPlaces", _pigeonPlaces);
    fields.Optional("_pigeonTemplate", _pigeonTemplate);
}

void PigeonsController::OnCreated()
{
    if (_pigeonTemplate) {
        Init(_ownPool.emplace(GetScene(), _pigeonTemplate));
    }
}

void PigeonsController::Init(Pool<PigeonVisual>& pigeonPool)
{
    // A place has at most one bird at a time, so one spare each is enough.
    pigeonPool.AddSpares(static_cast<int>(_pigeonPlaces.size()));
    for (const Ref<Node>& place : _pigeonPlaces) {
        PigeonController& pigeon = _pigeons.emplace_back(place->Position());
        // The handlers keep a reference to the pool, which must therefore outlive these
        // controllers.
        pigeon.NeedSpawnPigeon.Subscribe(this, [this, &pigeonPool](PigeonController* asking) {
            asking->CreatePigeonVisual(pigeonPool.Spawn(&GetNode()));
        });
        pigeon.NeedDespawnPigeon.Subscribe(
            this, [&pigeonPool](PigeonController* gone) { pigeonPool.Despawn(*gone->DestroyPigeonVisual()); });
    }
}

void PigeonsController::Update()
{
    for (PigeonController& pigeon : _pigeons) {
        pigeon.Wait();
    }
}

void PigeonsController::OnDestroyed()
{
    _pigeons.clear();
}

TUCKAWAY_COMPONENT(PigeonsController);

}  // namespace tuckaway
