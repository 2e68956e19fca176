/*
 * Writes debug text into a single label, driven by two change events that overwrite each other's
 * text. The subscriptions are made on the first frame, and only if cheats are enabled at that
 * moment, so enabling them later has no effect here.
 */
#include "game/UI/Debug/FpsCounter.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Text.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Infrastructure/CameraController/CameraController.h"
#include "game/Progression/Orders/OrdersModel.h"

namespace tuckaway {

FpsCounter::FpsCounter(OrdersModel& ordersModel, GameConfiguration& gameConfig, CameraController& cameraController)
    : _ordersModel(ordersModel), _gameConfig(gameConfig), _cameraController(cameraController)
{}

void FpsCounter::Describe(Fields& fields)
{
    fields("_txt", _txt);
}

void FpsCounter::OnFirstFrame()
{
    if (!_gameConfig.CheatModeEnabled()) {
        return;
    }
    _ordersModel.Changed.Subscribe(this, [this] {
        // There may be no current order, and then the label is blanked.
        const auto order = _ordersModel.CurrentOrder();
        _txt->SetText(order ? fmt::format("ORDER: {}", order->GetId()) : "");
    });
    _cameraController.ZoomChanged.Subscribe(
        this, [this] { _txt->SetText(fmt::format("ZOOM: {}", _cameraController.GetRelativeScale())); });
}

TUCKAWAY_COMPONENT(FpsCounter);

}  // namespace tuckaway
