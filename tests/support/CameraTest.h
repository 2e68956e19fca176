/*
 * Sets up a camera controller with two cameras and a canvas that takes pointer input, for tests
 * that steer by pointer. The constructor binds the services, composes them, and only then hands
 * over the cameras and plays one frame. Tests act through Pointers or Wheel and read the cameras
 * afterwards.
 */
#pragma once

#include "engine/input/PointerRouter.h"
#include "engine/render/Camera.h"
#include "game/Configs/ConfigsInstaller.h"
#include "game/Infrastructure/CameraController/CameraController.h"
#include "game/Infrastructure/UserInput/IUserInput.h"
#include "game/Infrastructure/UserInput/UserInputWrapper.h"
#include "support/EngineTest.h"

namespace tuckaway {

// Takes any two numbers and accepts a point less than 0.005 away, which leaves room for float
// rounding.
MATCHER_P2(IsAt, x, y, "")
{
    return Distance(arg, Vec2{static_cast<float>(x), static_cast<float>(y)}) < 0.005f;
}

/// The shipped configuration, and a camera on a level's preset that real pointer input steers.
class CameraTest : public EngineTest {
protected:
    // `inputClass` names the input component to build on the canvas, so a derived test can choose
    // another IUserInput.
    explicit CameraTest(const std::string& inputClass = "UiCanvasMouseUserInput")
    {
        Container& services = engine.Services();
        ConfigsInstaller::InstallBindings(services);
        Node& canvas = Make("{canvas: 0, children: [{rect: stretch, " + inputClass + ": {}}]}");
        services.BindInstance(*canvas.GetInChildren<IUserInput>());
        services.Bind<UserInputWrapper>();
        services.Bind<CameraController>().As<ICameraController>();
        services.Compose();
        Controller().SetCurrentCamera(mainCamera, onTopCamera);
        Controller().SetToDefault();
        Step();
    }

    CameraController& Controller() { return Get<CameraController>(); }
    PointerRouter& Pointers() { return Get<PointerRouter>(); }
    void Wheel(float notches) { Pointers().Wheel({540, 960}, {0, notches}); }

    // Members are initialised before the constructor's body runs, so both cameras exist by the
    // time it passes them to the controller.
    Camera& mainCamera = Make("Camera: {}").Get<Camera>();
    Camera& onTopCamera = Make("Camera: {onTop: true}").Get<Camera>();
};

}  // namespace tuckaway
