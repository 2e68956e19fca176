#pragma once

#include "engine/scene/Component.h"
#include "platform/desktop/DesktopConsent.h"

namespace tuckaway {

class Button;
class Canvas;

/// Puts the privacy choices to the player. Nothing is switched on beforehand, and refusing takes one tap, as allowing
/// does.
class PrivacyChoicesScreen final : public Component {
public:
    PrivacyChoicesScreen(DesktopConsent& consent, IBrowser& browser) : _consent(consent), _browser(browser) {}

    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;

private:
    struct Switch {
        Ref<Button> button;
        /// Covers the switch's off state while it is active.
        Ref<Node> on;

        void Describe(Fields& fields);
    };

    void Open();
    void Answer(PrivacyChoices choices);

    DesktopConsent& _consent;
    IBrowser& _browser;
    Ref<Canvas> _canvas;
    Switch _statistics;
    Switch _advertising;
    Ref<Button> _allowButton;
    Ref<Button> _refuseButton;
    Ref<Button> _saveButton;
    Ref<Button> _pageButton;
    std::string _pageLink;
};

}  // namespace tuckaway
