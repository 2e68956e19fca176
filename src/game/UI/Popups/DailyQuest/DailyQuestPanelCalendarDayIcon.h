#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/Progression/DailyQuests/DailyQuestData.h"

namespace tuckaway {

class Button;
class CalendarSelector;
class Text;

/// One cell of the calendar. It becomes another day with every month, or a blank.
class DailyQuestPanelCalendarDayIcon final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int dayId, DailyQuestDayState state);
    void ShowSelector();
    void HideSelector();
    void ShowContent(bool show) { _content->SetActive(show); }

    /// A future day takes no tap.
    Event<int, DailyQuestDayState> OnButtonClick;

private:
    void OnCreated() override;

    Ref<Text> _dayIdText;
    Ref<Button> _button;
    Ref<CalendarSelector> _selector;
    Ref<Node> _content;
    Ref<Node> _current;
    Ref<Node> _complete;
    Ref<Node> _replay;
    Color _normalColor;
    Color _futureColor;
    Color _currentColor;
    int _dayId = 0;
    DailyQuestDayState _state = DailyQuestDayState::Future;
};

}  // namespace tuckaway
