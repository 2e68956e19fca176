#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

class CameraController;
class GameConfiguration;
class OrdersModel;
class Text;

/// With cheats on, a line that tells the current order or the zoom, whichever changed last.
class FpsCounter final : public Component {
public:
    FpsCounter(OrdersModel& ordersModel, GameConfiguration& gameConfig, CameraController& cameraController);

    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;

    OrdersModel& _ordersModel;
    const GameConfiguration& _gameConfig;
    CameraController& _cameraController;
    Ref<Text> _txt;
};

}  // namespace tuckaway
