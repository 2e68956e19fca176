/*
 * Declares the settings popup, which holds no setting itself: the switches show what the sound
 * manager reports, and clicks go back to it.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "game/UI/Popups/ActionsPopup/ActionPopup.h"

namespace tuckaway {

class AnalyticsService;
class Button;
class ISoundManager;
class Image;
class Text;
class UserConsentManager;

/// The switches for music, sounds and vibration, the ways to the terms and the privacy choices, and the version.
class SettingsPopup final : public ActionPopup {
public:
    SettingsPopup(IPopupAnimatable& popupAnimatable, ISoundManager& soundManager, AnalyticsService& analyticsService,
                  UserConsentManager& consentManager);

    void Describe(Fields& fields) override;

    void Show();

private:
    // One on/off button with its two looks. It keeps no state of its own, so Prepare must be
    // called after each change.
    struct Switch {
        Ref<Button> button;
        Ref<Image> face;
        Sprite activeSprite;
        Sprite passiveSprite;

        void Describe(Fields& fields, const std::string& name);
        void Prepare(bool on) const;
    };

    void OnCreated() override;
    void PrepareButtons();
    // Call it after the toggle, with the resulting state.
    void OnToggled(std::string_view setting, bool on);
    // Takes the id under which analytics records the opened window.
    void ReportWindow(const std::string& popUpId);

    ISoundManager& _soundManager;
    AnalyticsService& _analyticsService;
    UserConsentManager& _consentManager;

    Switch _music;
    Switch _sound;
    Switch _vibro;
    Ref<Button> _closeBtn;
    Ref<Button> _privacyBtn;
    Ref<Button> _termsBtn;
    Ref<Text> _infoTxt;
};

}  // namespace tuckaway
