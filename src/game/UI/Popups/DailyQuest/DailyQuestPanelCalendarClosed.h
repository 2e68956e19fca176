#pragma once

#include "game/UI/Popups/DailyQuest/DailyQuestPanelProgressClosed.h"

namespace tuckaway {

/// The same cover for a locked calendar, with a mark that can call for attention.
class DailyQuestPanelCalendarClosed final : public DailyQuestPanelProgressClosed {
public:
    void Describe(Fields& fields) override;

    void Show(bool needShow, bool needMark);

private:
    Ref<Node> _mark;
};

}  // namespace tuckaway
