/*
 * Turns a location's level into a drive: the map's `TrackMover` is looked up on creation, the
 * camera is set to its root at the start and again on each tick, and the end of the route finishes
 * the level. Each override wraps the `Location` version and still calls it, so a town or snow map
 * keeps its traffic underneath. Pause and play of the level go straight to the mover.
 */
#include "game/Levels/LevelScenes/TrackLevelScene.h"

#include "engine/scene/Authoring.h"
#include "game/Collectables/SpawnPoint.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Infrastructure/CameraController/ICameraController.h"
#include "game/Levels/LevelBehaviours/ILevelBehaviour.h"
#include "game/Levels/LevelScenes/DriveSight.h"
#include "game/Scenery/PathBuilder/TrackMover.h"

namespace tuckaway {

template <class Location>
void TrackLevelScene<Location>::Init(ILevelBehaviour& levelBehaviour)
{
    // Where the ride starts is the first view, which the first items keep clear of the bars in.
    this->_cameraController.SetCurrentCameraPosition(_trackMover->GetRootPosition());
    Location::Init(levelBehaviour);
    _trackMover->Complete.Subscribe(this, [this] {
        this->Finish();
        _trackMover->Stop();
    });
    this->_cameraController.SetLockDrag(true);
    levelBehaviour.OnNeedPause.Subscribe(_trackMover.Get(), &TrackMover::Stop);
    levelBehaviour.OnNeedPlay.Subscribe(_trackMover.Get(), &TrackMover::Play);
    // The setting is a percentage: 150 becomes 1.5. The cast comes before the division, so that
    // the fraction is kept even for a whole number.
    _trackMover->SetSpeedMultiplier(static_cast<float>(this->_gameConfig.QuestsCarSpeed()) / 100);
}

template <class Location>
std::vector<Ref<SpawnPoint>> TrackLevelScene<Location>::ChooseSpawnPoints() const
{
    const DriveSight sight(*_trackMover);
    std::vector<Ref<SpawnPoint>> points = Location::ChooseSpawnPoints();
    // The filter works on the location's own choice, so it can only shorten that list.
    std::erase_if(points, [&](const Ref<SpawnPoint>& point) { return !sight.Shows(point->GetPosition()); });
    return points;
}

template <class Location>
void TrackLevelScene<Location>::GamePanelOnOnCompleteCheatClick()
{
    this->_levelBehaviour->Complete(true);
    CompleteLevel();
}

template <class Location>
void TrackLevelScene<Location>::CompleteLevel()
{
    _trackMover->Stop();
    Location::CompleteLevel();
}

template <class Location>
void TrackLevelScene<Location>::Tick()
{
    Location::Tick();
    this->_cameraController.SetCurrentCameraPosition(_trackMover->GetRootPosition());
}

template <class Location>
void TrackLevelScene<Location>::OnCreated()
{
    Location::OnCreated();
    // `Init`, `Tick` and `CompleteLevel` use the mover without a test, so it has to be found here,
    // before any of them runs.
    _trackMover = this->GetNode().template GetInChildren<TrackMover>();
}

template <class Location>
void TrackLevelScene<Location>::OnDestroyed()
{
    // Gives back the drag lock that `Init` took.
    this->_cameraController.SetLockDrag(false);
    Location::OnDestroyed();
}

// The method bodies are in this source file only, so a location that gets a track variant needs
// its own instantiation here, or the linker won't find them.
template class TrackLevelScene<ParkLevelScene>;
template class TrackLevelScene<MarketLevelScene>;
template class TrackLevelScene<BeachLevelScene>;
template class TrackLevelScene<TownLevelScene>;
template class TrackLevelScene<SnowLevelScene>;

TUCKAWAY_COMPONENT(TrackParkLevelScene);
TUCKAWAY_COMPONENT(TrackMarketLevelScene);
TUCKAWAY_COMPONENT(TrackBeachLevelScene);
TUCKAWAY_COMPONENT(TrackTownLevelScene);
TUCKAWAY_COMPONENT(TrackSnowLevelScene);

}  // namespace tuckaway
