#pragma once

#include "engine/scene/Component.h"
#include "game/UI/Popups/DailyQuest/DailyQuestPanelProgressLine.h"

namespace tuckaway {

/// The part of the daily panel that holds the milestone line.
class DailyQuestPanelProgress final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(std::span<const DailyQuestRewards> rewards, int currentDay) { _progressLine->Init(rewards, currentDay); }
    /// Closes the reward bubble.
    void Hide() { _progressLine->Hide(); }

private:
    Ref<DailyQuestPanelProgressLine> _progressLine;
};

}  // namespace tuckaway
