#pragma once

#include "engine/core/Waits.h"
#include "engine/scene/Component.h"
#include "game/UI/Popups/GamePanel/Tasks/ITaskPanel.h"

namespace tuckaway {

class GameConfiguration;
class LevelsConfig;
class PlayerInfo;
class Text;

/// What all task panels have: the location's name and a counter. It has no clock and no combo.
class TaskPanelBase : public Component, public ITaskPanel {
public:
    void Describe(Fields& fields) override;

    void UpdateGamePanelTime(int, int) override {}
    Vec2 GetTaskPosition(int itemId) override { return GetTaskTransform(itemId).Position(); }
    void OnShowPanel(bool) override {}
    void ComboUpdate(float, int) override {}
    Vec2 GetComboCounterPosition() const override { return {}; }

protected:
    TaskPanelBase(const GameConfiguration& gameConfig, const LevelsConfig& levelsConfig, const PlayerInfo& playerInfo);

    void ShowLocation();
    /// A found count over a needed one. The order panels show it as it is; the others make it read well in a
    /// right-to-left language too.
    void ShowCount(int found, int needed, bool fitToDirection);
    Wait ItemLanded() const;

    const GameConfiguration& _gameConfig;

private:
    const LevelsConfig& _levelsConfig;
    const PlayerInfo& _playerInfo;
    Ref<Text> _counterTxt;
    Ref<Text> _locationTxt;
};

}  // namespace tuckaway
