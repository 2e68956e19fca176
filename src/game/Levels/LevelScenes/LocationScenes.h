#pragma once

#include "game/Levels/LevelScenes/LevelScene.h"

namespace tuckaway {

class ParkLevelScene : public LevelScene {
public:
    using LevelScene::LevelScene;
};

class MarketLevelScene : public LevelScene {
public:
    using LevelScene::LevelScene;
};

class BeachLevelScene : public LevelScene {
public:
    using LevelScene::LevelScene;
};

class TutorialLevelScene final : public LevelScene {
public:
    using LevelScene::LevelScene;
};

/// Starts every `TrafficManager` of its map, with the location's pool of cars.
class TrafficLevelScene : public LevelScene {
public:
    using LevelScene::LevelScene;

    void Init(ILevelBehaviour& levelBehaviour) override;
};

/// Its traffic runs until the scene goes.
class SnowLevelScene : public TrafficLevelScene {
public:
    using TrafficLevelScene::TrafficLevelScene;
};

/// No more cars enter once it is disabled.
class TownLevelScene : public TrafficLevelScene {
public:
    using TrafficLevelScene::TrafficLevelScene;

    void Disable() override;
};

}  // namespace tuckaway
