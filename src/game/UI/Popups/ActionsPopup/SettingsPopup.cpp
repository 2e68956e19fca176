/*
 * Lets the player flip three settings and open the consent windows. The sound manager owns the
 * settings: a click toggles there first, then the new value is read back, the faces are redrawn
 * and the change is reported to analytics. Show redraws the faces as well, so changes made
 * elsewhere while the popup was hidden are picked up.
 */
#include "game/UI/Popups/ActionsPopup/SettingsPopup.h"

#include "engine/render/SpriteCatalog.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Helpers/LogText.h"
#include "game/Infrastructure/Analytics/AnalyticsService.h"
#include "game/Infrastructure/Consent/UserConsentManager.h"
#include "game/Infrastructure/SoundManager/ISoundManager.h"
#include "platform/Version.h"

namespace tuckaway {

// Builds four field names from one prefix: "_music" gives "_musicBtn", "_musicBtnImage",
// "_musicActiveSprite" and "_musicPassiveSprite". Renaming a suffix here changes it for all three
// switches.
void SettingsPopup::Switch::Describe(Fields& fields, const std::string& name)
{
    fields(name + "Btn", button);
    fields(name + "BtnImage", face);
    fields(name + "ActiveSprite", activeSprite);
    fields(name + "PassiveSprite", passiveSprite);
}

void SettingsPopup::Switch::Prepare(bool on) const
{
    face->SetSprite(on ? activeSprite : passiveSprite);
}

SettingsPopup::SettingsPopup(IPopupAnimatable& popupAnimatable, ISoundManager& soundManager,
                             AnalyticsService& analyticsService, UserConsentManager& consentManager)
    : ActionPopup(popupAnimatable), _soundManager(soundManager), _analyticsService(analyticsService),
      _consentManager(consentManager)
{}

void SettingsPopup::Describe(Fields& fields)
{
    _music.Describe(fields, "_music");
    _sound.Describe(fields, "_sound");
    _vibro.Describe(fields, "_vibro");
    fields("_closeBtn", _closeBtn);
    fields("_privacyBtn", _privacyBtn);
    fields("_termsBtn", _termsBtn);
    fields("_infoTxt", _infoTxt);
}

void SettingsPopup::Show()
{
    PrepareButtons();
    // Asked anew at each showing, so the button follows the consent manager's current answer.
    _privacyBtn->GetNode().SetActive(_consentManager.NeedShowCmpButton());
    Open();
}

void SettingsPopup::OnCreated()
{
    // Written once, since the version does not change while the game runs.
    _infoTxt->SetText("Build v. " + ApplicationVersion());
    _closeBtn->Clicked.Forward(this, OnClose);
    _music.button->Clicked.Subscribe(this, [this] {
        _soundManager.ToggleMusic();
        // Read after the toggle, so the event carries the new state, not the one before the click.
        OnToggled("music", _soundManager.Settings()->MusicOn);
    });
    _sound.button->Clicked.Subscribe(this, [this] {
        _soundManager.ToggleSounds();
        OnToggled("sounds", _soundManager.Settings()->SoundsOn);
    });
    _vibro.button->Clicked.Subscribe(this, [this] {
        _soundManager.ToggleVibro();
        OnToggled("vibro", _soundManager.Settings()->VibroOn);
    });
    _termsBtn->Clicked.Subscribe(this, [this] {
        _consentManager.ShowGdprUI(true);
        ReportWindow("gdpr");
    });
    _privacyBtn->Clicked.Subscribe(this, [this] {
        _consentManager.ShowCmpFromSettings();
        ReportWindow("cmp");
    });
}

void SettingsPopup::PrepareButtons()
{
    const std::optional<SoundManagerSettings>& settings = _soundManager.Settings();
    // With no settings yet, the faces keep the sprites they have.
    if (!settings) {
        return;
    }
    _music.Prepare(settings->MusicOn);
    _sound.Prepare(settings->SoundsOn);
    _vibro.Prepare(settings->VibroOn);
}

// Redraws all three faces, then sends the setting's name and its state as one action: "music", an
// underscore and the text from FlagText.
void SettingsPopup::OnToggled(std::string_view setting, bool on)
{
    PrepareButtons();
    _analyticsService.SendMobileEvent("settings", {{"action", fmt::format("{}_{}", setting, FlagText(on))}});
}

// The reason is fixed, because both windows reported here are opened from this popup.
void SettingsPopup::ReportWindow(const std::string& popUpId)
{
    _analyticsService.SendMobileEvent("pop_up", {{"pop_up_id", popUpId}, {"show_reason", "settings"}});
}

TUCKAWAY_COMPONENT(SettingsPopup);

}  // namespace tuckaway
