#pragma once

#include "game/Levels/LevelScenes/LocationScenes.h"

namespace tuckaway {

class TrackMover;

/// A location seen on a drive. The camera rides with the map's `TrackMover`, items hide only where the route shows
/// them for long enough, and the level ends with the route at the latest.
template <class Location>
class TrackLevelScene : public Location {
public:
    using Location::Location;

    void Init(ILevelBehaviour& levelBehaviour) override;
    std::vector<Ref<SpawnPoint>> ChooseSpawnPoints() const override;

private:
    void GamePanelOnOnCompleteCheatClick() override;
    void CompleteLevel() override;
    void Tick() override;
    void OnCreated() override;
    void OnDestroyed() override;

    Ref<TrackMover> _trackMover;
};

class TrackParkLevelScene final : public TrackLevelScene<ParkLevelScene> {
public:
    using TrackLevelScene::TrackLevelScene;
};

class TrackMarketLevelScene final : public TrackLevelScene<MarketLevelScene> {
public:
    using TrackLevelScene::TrackLevelScene;
};

class TrackBeachLevelScene final : public TrackLevelScene<BeachLevelScene> {
public:
    using TrackLevelScene::TrackLevelScene;
};

class TrackTownLevelScene final : public TrackLevelScene<TownLevelScene> {
public:
    using TrackLevelScene::TrackLevelScene;
};

class TrackSnowLevelScene final : public TrackLevelScene<SnowLevelScene> {
public:
    using TrackLevelScene::TrackLevelScene;
};

}  // namespace tuckaway
