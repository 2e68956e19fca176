#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

class Button;
class IBrowser;
class Image;
class SpriteCatalog;
class Text;
struct UserConsentSettings;

/// The terms window: a few words, the links to the terms and the privacy page, and the button that accepts them.
class GDPRWindowController final : public Component {
public:
    GDPRWindowController(IBrowser& browser, SpriteCatalog& sprites) : _browser(browser), _sprites(sprites) {}

    void Describe(Fields& fields) override;

    void Initialize(const UserConsentSettings& settings);
    bool IsAccepted() const { return _accepted; }

private:
    IBrowser& _browser;
    SpriteCatalog& _sprites;
    Ref<Text> _description;
    Ref<Image> _companyLogo;
    Ref<Image> _secondLogo;
    Ref<Button> _termsButton;
    Ref<Button> _privacyButton;
    Ref<Button> _acceptButton;
    bool _accepted = false;
};

}  // namespace tuckaway
