/*
 * Opens when the consent service asks, and turns the player's tap into one answer to it. The two
 * switches keep their state in the scene, in whether their "on" node is active, and saving reads
 * it from there.
 */
#include "platform/desktop/screens/PrivacyChoicesScreen.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace tuckaway {

void PrivacyChoicesScreen::Switch::Describe(Fields& fields)
{
    fields("button", button);
    fields("on", on);
}

void PrivacyChoicesScreen::Describe(Fields& fields)
{
    fields("_canvas", _canvas);
    fields("_statistics", _statistics);
    fields("_advertising", _advertising);
    fields("_allowButton", _allowButton);
    fields("_refuseButton", _refuseButton);
    fields("_saveButton", _saveButton);
    fields("_pageButton", _pageButton);
    fields("_pageLink", _pageLink);
}

void PrivacyChoicesScreen::OnCreated()
{
    _consent.Asked.Subscribe(this, &PrivacyChoicesScreen::Open);
    for (const Switch& choice : {_statistics, _advertising}) {
        // The loop runs over copies of the switches that are gone after it, so the handler keeps
        // its own Ref to the node instead of a reference to choice.
        choice.button->Clicked.Subscribe(this, [on = choice.on] { on->SetActive(!on->IsActive()); });
    }
    _allowButton->Clicked.Subscribe(this, [this] { Answer({.statistics = true, .advertising = true}); });
    _refuseButton->Clicked.Subscribe(this, [this] { Answer({}); });
    _saveButton->Clicked.Subscribe(this, [this] { Answer({_statistics.on->IsActive(), _advertising.on->IsActive()}); });
    _pageButton->Clicked.Subscribe(this, [this] { _browser.Open(_pageLink); });
}

void PrivacyChoicesScreen::Open()
{
    // An earlier answer is shown again, which also drops switch changes that were never saved.
    const PrivacyChoices choices = _consent.Choices().value_or(PrivacyChoices{});
    _statistics.on->SetActive(choices.statistics);
    _advertising.on->SetActive(choices.advertising);
    _canvas->SetEnabled(true);
}

void PrivacyChoicesScreen::Answer(PrivacyChoices choices)
{
    // Hidden first, so that if the answer led straight to another Asked, the canvas that Open
    // enables would stay visible.
    _canvas->SetEnabled(false);
    _consent.Answer(choices);
}

TUCKAWAY_COMPONENT(PrivacyChoicesScreen);

}  // namespace tuckaway
