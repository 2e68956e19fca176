#pragma once

#include "game/Levels/LevelBehaviours/ILevelBehaviour.h"

#include <memory>

namespace tuckaway {

class GameUI;
class QuestsModel;

/// Plays one attempt at a drive quest. It counts the finds in the model's own requests, and pauses the drive while a
/// popup is open.
class TrackLevelBehaviour final : public ILevelBehaviour {
public:
    /// Throws when no attempt is running.
    TrackLevelBehaviour(GameUI& gameUI, QuestsModel& questsModel);

    int GetId() const override { return -1; }
    LevelType GetBehaviourType() const override { return LevelType::Quest; }
    std::string GetLevelName() const override { return "Track"; }
    CharacterId GetCharacterId() const override { return _characterId; }

    /// None once the attempt is settled.
    std::vector<ItemRequest> GetItemRequests() const override;
    bool GenerateAllItemsOnField() const override { return true; }
    int TakenCount() const override { return 0; }
    void AddCounter(int itemId) override;
    int GetEventItemsCount() const override { return 0; }

    void Update(bool uiIsActive, bool popupsActive) override;
    /// With `cheat` it only fills the quest's counters.
    void Complete(bool cheat) override;

private:
    QuestsModel& _questsModel;
    GameUI& _gameUI;
    CharacterId _characterId;
    bool _inDrivePause = false;
};

}  // namespace tuckaway
