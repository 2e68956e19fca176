#pragma once

#include "game/Infrastructure/Consent/BaseStep.h"
#include "platform/Consent.h"

namespace tuckaway {

class IAppPlatform;
class UserConsentContext;
struct UserConsentSettings;

/// A step that talks to the consent-management platform (CMP).
class BaseCmpStep : public BaseStep {
public:
    BaseCmpStep(const UserConsentSettings& settings, UserConsentContext& context, IConsentPlatform& cmp,
                IAppPlatform& appPlatform);

protected:
    Task<> CollectConsents();
    void ApplyConsents(const std::vector<ServiceConsent>& consents);

    const UserConsentSettings& _settings;
    UserConsentContext& _context;
    IConsentPlatform& _cmp;
    IAppPlatform& _appPlatform;
};

/// Starts the CMP and does not wait for it, so that it gets ready while the player reads the terms.
class InitStep final : public BaseCmpStep {
public:
    using BaseCmpStep::BaseCmpStep;

    Task<> DoStep() override;

private:
    Task<> InitializeCmp();
};

/// Puts the privacy choices to the player where the region asks for that. It gives up on a CMP that does not start.
class CmpStep final : public BaseCmpStep {
public:
    using BaseCmpStep::BaseCmpStep;

    Task<> DoStep() override;

private:
    Task<> GrantWithoutAsking();
};

/// The privacy choices again, from the settings screen.
class SettingsCmpStep final : public BaseCmpStep {
public:
    using BaseCmpStep::BaseCmpStep;

    Task<> DoStep() override;

private:
    Task<> _showing;
};

}  // namespace tuckaway
