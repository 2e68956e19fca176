/*
 * Converts screen points through the camera and draws random colours at full brightness, from
 * white to fully saturated.
 */
#include "game/Helpers/Utils.h"

#include "engine/render/Camera.h"

namespace tuckaway::Utils {

Vec2 ScreenToWorldPosition(const Camera& camera, Vec2 screenPoint)
{
    return camera.ScreenToWorldPoint(screenPoint);
}

Color GetRandomBrightColor()
{
    // Drawn first, since C++ leaves the order of function arguments open.
    const float hue = Random::Value();
    return Color::FromHsv(hue, Random::Value(), 1);
}

}  // namespace tuckaway::Utils
