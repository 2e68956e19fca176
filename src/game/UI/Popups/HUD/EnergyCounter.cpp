/*
 * Polls the player each frame and writes to the label only what has changed. The last shown values
 * are kept for that comparison, and they start at -1 so that the first reading is written.
 * Unlimited energy takes over the same label and skips the rest.
 */
#include "game/UI/Popups/HUD/EnergyCounter.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Text.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/UI/Widgets/Figures.h"

namespace tuckaway {

void EnergyCounter::Describe(Fields& fields)
{
    HudCounter::Describe(fields);
    fields("_timeTxt", _timeTxt);
    fields("_timer", _timer);
    fields("_energyIcon", _energyIcon);
    fields("_unlimitedEnergyIcon", _unlimitedEnergyIcon);
}

void EnergyCounter::Update()
{
    if (!_playerInfo.Initialized()) {
        return;
    }
    std::string unlimitedTime;
    SetUnlimited(_playerInfo.IsUnlimitedEnergy(unlimitedTime));
    if (_unlimited) {
        _countTxt->SetText(unlimitedTime);
        return;
    }

    const int energy = PlayerInfo::WholeEnergy(_playerInfo.Energy());
    const int cap = _gameConfig.EnergyMaxValue();
    if (energy != _oldEnergyValue || cap != _oldEnergyMaxValue) {
        _oldEnergyValue = energy;
        _oldEnergyMaxValue = cap;
        // Energy may exceed the cap. With a cap of 30, 12 is shown as a fraction of 30, but 35 as
        // a plain 35.
        _countTxt->SetText(energy > cap ? std::to_string(energy) : FractionText(energy, cap));
    }
    _timer->SetActive(energy < cap);
    if (energy < cap) {
        ShowTimeToNextPoint();
    }
}

void EnergyCounter::SetUnlimited(bool unlimited)
{
    if (std::exchange(_unlimited, unlimited) != unlimited) {
        _energyIcon->SetActive(!unlimited);
        _timer->SetActive(!unlimited);
        _unlimitedEnergyIcon->SetActive(unlimited);
        // The label held the unlimited time, so the old value is dropped; otherwise an unchanged
        // energy would leave that time standing.
        _oldEnergyValue = -1;
    }
}

void EnergyCounter::ShowTimeToNextPoint()
{
    const int seconds = _playerInfo.SecondsToNextEnergy();
    if (std::exchange(_oldTimeSeconds, seconds) != seconds) {
        _timeTxt->SetText(MinutesAndSecondsText(seconds));
    }
}

TUCKAWAY_COMPONENT(EnergyCounter);

}  // namespace tuckaway
