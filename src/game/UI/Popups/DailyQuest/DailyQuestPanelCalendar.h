#pragma once

#include "game/UI/Popups/DailyQuest/DailyQuestDayGrid.h"

namespace tuckaway {

class Button;
class Text;

/// A plain run of days with no blanks, and a countdown to the next one.
class DailyQuestPanelCalendar final : public DailyQuestDayGrid {
public:
    void Describe(Fields& fields) override;

    void UpdateTimer(TimeSpan left);

    Event<> OnClose;

private:
    void OnCreated() override;

    Ref<Button> _closeBtn;
    Ref<Text> _timeNextDayTxt;
};

}  // namespace tuckaway
