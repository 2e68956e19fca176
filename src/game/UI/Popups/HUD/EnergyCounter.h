#pragma once

#include "game/UI/Popups/HUD/HudCounter.h"

namespace tuckaway {

class GameConfiguration;
class PlayerInfo;

/// The energy, with the time until its next point. Regeneration raises no event, so it reads the player every frame
/// and ignores the values that it is given.
class EnergyCounter final : public HudCounter {
public:
    EnergyCounter(GameConfiguration& gameConfig, PlayerInfo& playerInfo)
        : _gameConfig(gameConfig), _playerInfo(playerInfo)
    {}

    void Describe(Fields& fields) override;
    void UpdateCounter(float, bool) override {}

private:
    void Update() override;
    void SetUnlimited(bool unlimited);
    void ShowTimeToNextPoint();

    const GameConfiguration& _gameConfig;
    PlayerInfo& _playerInfo;
    Ref<Text> _timeTxt;
    Ref<Node> _timer;
    Ref<Node> _energyIcon;
    Ref<Node> _unlimitedEnergyIcon;
    bool _unlimited = false;
    int _oldEnergyValue = -1;
    int _oldEnergyMaxValue = -1;
    int _oldTimeSeconds = -1;
};

}  // namespace tuckaway
