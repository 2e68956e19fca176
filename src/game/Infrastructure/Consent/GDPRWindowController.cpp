/*
 * Fills the terms window from the settings and connects its three buttons. Initialize uses the
 * scene references without checking them, so they must be set before it is called. Accepting
 * closes nothing here: it only raises a flag, which the window's owner polls through IsAccepted
 * before removing the window.
 */
#include "game/Infrastructure/Consent/GDPRWindowController.h"

#include "engine/render/SpriteCatalog.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Helpers/LocalizationHelper.h"
#include "game/Infrastructure/Consent/UserConsentSettings.h"
#include "platform/Consent.h"

namespace tuckaway {

void GDPRWindowController::Describe(Fields& fields)
{
    fields("_description", _description);
    fields("_companyLogo", _companyLogo);
    fields("_secondLogo", _secondLogo);
    fields("_termsButton", _termsButton);
    fields("_privacyButton", _privacyButton);
    fields("_acceptButton", _acceptButton);
}

void GDPRWindowController::Initialize(const UserConsentSettings& settings)
{
    LocalizationHelper::TryLocalizeFormatted(_description, "Consent/GDPRDescription", settings.companyName);
    _companyLogo->SetSprite(_sprites.Get(settings.companyLogo));
    _secondLogo->SetSprite(_sprites.Get(settings.secondLogo));

    // The link is captured by value, so a later click does not need the settings object.
    _termsButton->Clicked.Subscribe(this, [this, link = settings.termsLink] { _browser.Open(link); });
    _privacyButton->Clicked.Subscribe(this, [this, link = settings.privacyLink] { _browser.Open(link); });
    _acceptButton->Clicked.Subscribe(this, [this] { _accepted = true; });
}

TUCKAWAY_COMPONENT(GDPRWindowController);

}  // namespace tuckaway
