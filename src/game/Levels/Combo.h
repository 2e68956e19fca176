#pragma once

#include "engine/core/Event.h"
#include "game/Core/ComboBonusReward.h"

#include <optional>
#include <vector>

namespace tuckaway {

class GameConfiguration;
class PlayerInfo;

/// Counts finds in a row, and pays a reward when the count lands on a threshold. A miss resets the count or, in the
/// cooldown variant, takes one off; there the count also drains while nothing is found.
class Combo final : public Object {
public:
    /// `count` and `nextCount` are those saved with the order. A new order starts with the first row counted as paid.
    Combo(const GameConfiguration& gameConfig, int count, int nextCount, PlayerInfo& playerInfo);

    void Init() { SendChange(); }
    void Update();

    /// Answers the row that it paid.
    std::optional<ComboBonusReward> AddComboCounter(int count);
    void DecreaseOnMiss();

    /// The next threshold, the last when all are passed, and 0 when there are none.
    int GetNextCombo() const;
    void SendChange();

    /// The count, capped at the next threshold; that threshold; and `needSave`, which is always false.
    Event<float, int, bool> ComboChanged;

private:
    void Drain();

    const GameConfiguration& _gameConfig;
    PlayerInfo& _playerInfo;
    std::vector<ComboBonusReward> _rewards;
    float _comboCounter;
    int _decreaseCount = 0;
    float _comboTime = 0;
    int _lastReward = 0;
    bool _needSend = false;
};

}  // namespace tuckaway
