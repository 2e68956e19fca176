/*
 * Shows the count of active quests and, while its tutorial step is pending, an arrow. Init sets
 * the visibility, and the model's ImportantChanged keeps the counter current afterwards.
 */
#include "game/UI/Popups/HUD/QuestsButton.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Progression/Quests/QuestsModel.h"
#include "game/Progression/Tutorial/Tutorial.h"

namespace tuckaway {

void QuestsButton::Describe(Fields& fields)
{
    fields("_button", _button);
    fields("_locker", _locker);
    fields("_counter", _counter);
    fields("_counterText", _counterText);
    fields("_tutorialArrow", _tutorialArrow);
}

void QuestsButton::Init(bool localShow, bool unlocked)
{
    GetNode().SetActive(localShow);
    // Has to be set before UpdateCounter, which hides the badge while the button is locked.
    _unlocked = unlocked;
    _tutorialArrow->SetActive(unlocked && !_tutorial.QuestsIsShowed());
    _locker->SetActive(false);
    UpdateCounter();
}

void QuestsButton::OnCreated()
{
    _button->Clicked.Subscribe(this, &QuestsButton::OnClick);
    _questsModel.ImportantChanged.Subscribe(this, &QuestsButton::UpdateCounter);
}

void QuestsButton::OnClick()
{
    // Only a press while the arrow shows marks the tutorial step as done, so a press before
    // unlocking doesn't use it up.
    if (_tutorialArrow->IsActive()) {
        _tutorial.QuestsShowed();
        _tutorialArrow->SetActive(false);
    }
    OnButtonClick.Raise();
}

void QuestsButton::UpdateCounter()
{
    const int count = _questsModel.GetActiveQuestsCount();
    _counter->SetActive(count > 0 && _unlocked);
    _counterText->SetNumber(count);
}

TUCKAWAY_COMPONENT(QuestsButton);

}  // namespace tuckaway
