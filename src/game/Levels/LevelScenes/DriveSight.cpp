#include "game/Levels/LevelScenes/DriveSight.h"

#include "game/Scenery/PathBuilder/TrackMover.h"

namespace tuckaway {
namespace {

constexpr int StepsInASecond = 10;
constexpr int LeastSeconds = 3;

/// Where an item's foot may be, seen from the camera. The sides are those of a 9:21 screen, and the bars those of 3:4.
constexpr Rect ClearView{{-3, -3.8f}, {3, 4.8f}};

}  // namespace

DriveSight::DriveSight(const TrackMover& mover) : _cameraPositions(mover.ForecastRootPositions(1.0f / StepsInASecond))
{}

bool DriveSight::Shows(Vec2 foot) const
{
    int stepsInView = 0;
    for (const Vec2 camera : _cameraPositions) {
        stepsInView = ClearView.Contains(foot - camera) ? stepsInView + 1 : 0;
        if (stepsInView > LeastSeconds * StepsInASecond) {
            return true;
        }
    }
    return _cameraPositions.empty();
}

}  // namespace tuckaway
