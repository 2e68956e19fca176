/*
 * Keeps the running count and decides when it pays, drains and is announced. Finds go in through
 * `AddComboCounter` and misses through `DecreaseOnMiss`, while `Update` does what depends on time.
 * Thresholds up to `_lastReward` count as paid, so a count that drains and climbs back is not
 * rewarded twice.
 */
#include "game/Levels/Combo.h"

#include "engine/core/Clock.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tuckaway {

Combo::Combo(const GameConfiguration& gameConfig, int count, int nextCount, PlayerInfo& playerInfo)
    : _gameConfig(gameConfig), _playerInfo(playerInfo), _comboCounter(static_cast<float>(count))
{
    const ComboBonuses& bonuses =
        gameConfig.ComboCooldownActive() ? gameConfig.ComboCooldownBonuses() : gameConfig.ComboBonuses();
    for (const ComboBonusReward& row : bonuses.Rewards) {
        _rewards.insert(std::ranges::upper_bound(_rewards, row.ComboCount, {}, &ComboBonusReward::ComboCount), row);
    }
    for (std::size_t row = 1; row < _rewards.size(); ++row) {
        // With rows 5, 10 and 20 and a saved next threshold of 10, the row before it, 5, counts as
        // paid.
        if (_rewards[row].ComboCount >= nextCount) {
            _lastReward = _rewards[row - 1].ComboCount;
            break;
        }
    }
}

void Combo::Update()
{
    _comboTime += Clock::DeltaTime();
    const bool canDrain = _gameConfig.ComboCooldownActive() && _comboCounter != 0;
    // A miss is announced here and not at once. During a drain the flag waits, as `Drain`
    // announces the count itself.
    if ((!canDrain || _decreaseCount == 0) && std::exchange(_needSend, false)) {
        SendChange();
    }
    // Once a step is over, `_decreaseCount` keeps the drain going although `_comboTime` starts
    // from 0 again.
    if (canDrain && (_decreaseCount > 0 || _comboTime >= static_cast<float>(_gameConfig.ComboStartDecrease()))) {
        Drain();
    }
}

std::optional<ComboBonusReward> Combo::AddComboCounter(int count)
{
    _comboCounter += static_cast<float>(count);
    _decreaseCount = 0;
    _comboTime = 0;

    std::optional<ComboBonusReward> paid;
    // Drains leave fractions, so the count is rounded up: 8.7 plus 1 is 9.7, which reaches the row
    // at 10.
    const int reached = static_cast<int>(std::ceil(_comboCounter));
    const auto row = std::ranges::find(_rewards, reached, &ComboBonusReward::ComboCount);
    if (row != _rewards.end() && reached > _lastReward) {
        _lastReward = reached;
        _playerInfo.AddReward(row->DataType, row->Count, "combo", "combo");
        paid = *row;
    }
    SendChange();
    return paid;
}

void Combo::DecreaseOnMiss()
{
    if (_gameConfig.ComboCooldownActive()) {
        _comboCounter = std::max(0.0f, _comboCounter - 1);
    } else {
        _comboCounter = 0;
        // The count starts over, so the thresholds can be earned again.
        _lastReward = 0;
    }
    _needSend = true;
}

int Combo::GetNextCombo() const
{
    for (const ComboBonusReward& row : _rewards) {
        // Both tests are needed: with rows at 10 and 20, a count of 9.7 may already be paid for
        // 10, and the next is then 20.
        if (row.ComboCount > _lastReward && static_cast<float>(row.ComboCount) > _comboCounter) {
            return row.ComboCount;
        }
    }
    return _rewards.empty() ? 0 : _rewards.back().ComboCount;
}

void Combo::SendChange()
{
    const int next = GetNextCombo();
    ComboChanged.Raise(std::min(_comboCounter, static_cast<float>(next)), next, false);
}

void Combo::Drain()
{
    const auto secondsForOne =
        static_cast<float>(_gameConfig.ComboDecreaseSpeed() + _decreaseCount * _gameConfig.ComboCooldownReduce());
    _comboCounter = std::max(0.0f, _comboCounter - Clock::DeltaTime() / secondsForOne);
    if (_comboTime > secondsForOne) {
        ++_decreaseCount;
        _comboTime = 0;
    }
    SendChange();
}

}  // namespace tuckaway
