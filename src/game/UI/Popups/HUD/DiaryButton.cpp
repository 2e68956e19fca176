/*
 * Sets the mark and the arrow in Init, and raises OnButtonClick on a press. OnModelChanged later
 * moves the mark alone.
 */
#include "game/UI/Popups/HUD/DiaryButton.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "game/Progression/Tutorial/Tutorial.h"

namespace tuckaway {

void DiaryButton::Describe(Fields& fields)
{
    fields("_button", _button);
    fields("_mark", _mark);
    fields("_tutorialArrow", _tutorialArrow);
}

void DiaryButton::Init(bool show, bool mark)
{
    _mark->SetActive(mark);
    GetNode().SetActive(show);
    _tutorialArrow->SetActive(mark && !_tutorial.DiaryIsShowed());
}

void DiaryButton::OnCreated()
{
    _button->Clicked.Subscribe(this, [this] {
        // A press is reported to the tutorial only while the arrow is up, and before OnButtonClick
        // goes out.
        if (_tutorialArrow->IsActive()) {
            _tutorial.DiaryShowed();
            _tutorialArrow->SetActive(false);
        }
        OnButtonClick.Raise();
    });
}

TUCKAWAY_COMPONENT(DiaryButton);

}  // namespace tuckaway
