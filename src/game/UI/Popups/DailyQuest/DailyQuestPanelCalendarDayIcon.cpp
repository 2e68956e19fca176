/*
 * Draws one calendar cell from a day number and a state, and sends both along with a tap. Init
 * sets each part that depends on the state, so a cell can be reused for another day. The frame and
 * the content are switched apart from it.
 */
#include "game/UI/Popups/DailyQuest/DailyQuestPanelCalendarDayIcon.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/UI/Popups/DailyQuest/CalendarSelector.h"

namespace tuckaway {

void DailyQuestPanelCalendarDayIcon::Describe(Fields& fields)
{
    fields("_dayIdText", _dayIdText);
    fields("_button", _button);
    fields("_selector", _selector);
    fields("_content", _content);
    fields("_current", _current);
    fields("_complete", _complete);
    fields("_replay", _replay);
    fields("_normalColor", _normalColor);
    fields("_futureColor", _futureColor);
    fields("_currentColor", _currentColor);
}

void DailyQuestPanelCalendarDayIcon::OnCreated()
{
    // The fields are read at the moment of the tap, so this one subscription stays right after
    // later calls to Init.
    _button->Clicked.Subscribe(this, [this] { OnButtonClick.Raise(_dayId, _state); });
}

void DailyQuestPanelCalendarDayIcon::Init(int dayId, DailyQuestDayState state)
{
    using enum DailyQuestDayState;
    _dayId = dayId;
    _state = state;

    _dayIdText->SetNumber(dayId);
    // A complete day shows its mark and no number.
    _dayIdText->GetNode().SetActive(state != Complete);
    // States other than Current and Future share the normal colour.
    _dayIdText->SetColor(state == Current ? _currentColor : state == Future ? _futureColor : _normalColor);
    _current->SetActive(state == Current);
    _complete->SetActive(state == Complete);
    _replay->SetActive(state == AdsUnlocked);

    _button->GetNode().SetName(fmt::format("Day{}", dayId));
    // This is what blocks the tap on a future day; the handler above does not check the state.
    _button->GetNode().SetActive(state != Future);
}

void DailyQuestPanelCalendarDayIcon::ShowSelector()
{
    _selector->Show();
}

void DailyQuestPanelCalendarDayIcon::HideSelector()
{
    _selector->Hide();
}

TUCKAWAY_COMPONENT(DailyQuestPanelCalendarDayIcon);

}  // namespace tuckaway
