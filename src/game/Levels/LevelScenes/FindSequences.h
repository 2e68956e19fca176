#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

#include <map>
#include <string>
#include <vector>

namespace tuckaway {

class Boosters;
class CollectablesSpawner;
class GameConfiguration;
class GamePanel;
class GameUI;
class ICameraController;
class ICollectable;
class ILevelBehaviour;
class ISoundManager;
class LevelScene;
class LevelSceneAnalytics;
class LevelTournament;
class LevelTutorial;
class Node;
class TimeService;
class UiService;

/// What follows each find in a level: the sound, the flight, the count, the refill and the win check. The sequences
/// of quick finds overlap.
class FindSequences final : public Object {
public:
    FindSequences(LevelScene& level, ILevelBehaviour& levelBehaviour, LevelSceneAnalytics& analytics,
                  LevelTournament& tournament, CollectablesSpawner& spawner, Boosters& boosters,
                  LevelTutorial& levelTutorial, const UiService& uiService, ICameraController& cameraController,
                  ISoundManager& soundManager, const TimeService& timeService, const GameConfiguration& gameConfig);

    /// For a level that is being unloaded: a magnet was paid for, so what it took counts.
    void SettleMagnets();

private:
    using Items = std::vector<Ref<ICollectable>>;

    /// What a magnet took, until that is counted.
    struct MagnetLoad {
        std::vector<int> itemIds;
        bool isShown = true;
    };

    Task<> CollectablesSpawnerOnOnCollect(Ref<ICollectable> item);
    Task<> CollectablesSpawnerOnOnEventItemCollect(Ref<ICollectable> item);
    Task<> CollectablesSpawnerOnMagnetCollect(Items items);

    void AddComboCounter();
    void Report(const ICollectable& item, const std::string& hintName);
    void PlaySoundTapOnItem();
    void Fly(ICollectable& item, Node& target, bool showMark, bool jump);
    void ReleaseSpawner();
    void HideMagnet(int magnetIndex);
    void CountMagnet(int magnetIndex);
    /// Locks the top buttons if the field is empty, and answers a ticket for the win check then; otherwise 0.
    int NoteEmptyField();
    Task<> CheckWinSoon(int ticket);

    LevelScene& _level;
    ILevelBehaviour& _levelBehaviour;
    LevelSceneAnalytics& _analytics;
    LevelTournament& _tournament;
    CollectablesSpawner& _spawner;
    Boosters& _boosters;
    LevelTutorial& _levelTutorial;
    ICameraController& _cameraController;
    ISoundManager& _soundManager;
    const TimeService& _timeService;
    const GameConfiguration& _gameConfig;
    GameUI& _gameUI;
    GamePanel& _gamePanel;

    DateTime _tapClickTime;
    /// By the index that the game panel gave the magnet.
    std::map<int, MagnetLoad> _magnetLoads;
    int _lastTicket = 0;
};

}  // namespace tuckaway
