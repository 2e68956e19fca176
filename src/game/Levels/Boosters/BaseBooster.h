#pragma once

#include "game/Levels/Boosters/IBooster.h"

namespace tuckaway {

class CollectablesSpawner;
class GamePanel;
class GameUI;
class ICameraController;
class ISoundManager;
class LevelTutorial;
class PlayerInfo;
class UiService;

/// What the three boosters do alike: being paid for, showing how many are left, and being free during their lesson.
class BaseBooster : public IBooster {
public:
    struct Services {
        CollectablesSpawner& spawner;
        ICameraController& cameraController;
        PlayerInfo& playerInfo;
        ISoundManager& soundManager;
        LevelTutorial& levelTutorial;
        const UiService& uiService;
    };

    bool TryUse() override;

protected:
    BaseBooster(const Services& services, BoosterType type);

    /// Nothing holds the field, and there is something to find on it.
    bool CanShow() const;
    bool IsLessonDone() const;
    void ShowCount();
    void OpenShop();

    Services _services;
    GameUI& _gameUI;
    GamePanel& _gamePanel;

private:
    BoosterType _type;
};

}  // namespace tuckaway
