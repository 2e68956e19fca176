/*
 * Gives the task panels their common text, the location's name and the counter, and the wait that
 * holds a new count back until the item arrives. The configs and the player info are kept by
 * reference and must outlive the panel.
 */
#include "game/UI/Popups/GamePanel/Tasks/TaskPanelBase.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Text.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/LevelsConfig.h"
#include "game/Helpers/LocalizationHelper.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/UI/Widgets/Figures.h"

namespace tuckaway {

TaskPanelBase::TaskPanelBase(const GameConfiguration& gameConfig, const LevelsConfig& levelsConfig,
                             const PlayerInfo& playerInfo)
    : _gameConfig(gameConfig), _levelsConfig(levelsConfig), _playerInfo(playerInfo)
{}

void TaskPanelBase::Describe(Fields& fields)
{
    fields("_counterTxt", _counterTxt);
    fields("_locationTxt", _locationTxt);
}

void TaskPanelBase::ShowLocation()
{
    // When the config has no such level, the old name stays in place.
    if (const LevelConfig* level =
            _levelsConfig.GetLevelConfig(_playerInfo.CurrentLevelId(), _playerInfo.CurrentSubLevel())) {
        LocalizationHelper::TryLocalize(_locationTxt, level->NameId);
    }
}

void TaskPanelBase::ShowCount(int found, int needed, bool fitToDirection)
{
    const std::string count = FractionText(found, needed);
    _counterTxt->SetText(fitToDirection ? LocalizationHelper::GetFormattedCustomText(count) : count);
}

Wait TaskPanelBase::ItemLanded() const
{
    // This is a fixed time from the config, not a signal from the item, so counts match the
    // landing as long as the flight takes that time too.
    return Delay(_gameConfig.FlyingItemFlyDuration());
}

}  // namespace tuckaway
