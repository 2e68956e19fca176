#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "platform/Consent.h"
#include "platform/desktop/RecordFile.h"

namespace tuckaway {

class IDevice;
struct Options;

struct PrivacyChoices {
    /// What the player does in the game.
    bool statistics = false;
    /// Which adverts were shown, and what they earned.
    bool advertising = false;

    void Describe(Fields& fields);
};

/// The privacy choices, kept in `privacy.json`. The region is the locale's. `PrivacyChoicesScreen` puts the question.
class DesktopConsent final : public Object, public IConsentPlatform {
public:
    DesktopConsent(const Options& options, const IDevice& device);

    void Configure(const Setup&) override {}
    /// Fails offline.
    Task<ConsentReadyStatus> Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    Task<std::vector<ServiceConsent>> ShowFirstLayer() override;

    void Answer(PrivacyChoices choices);

    /// Nothing until the player has answered.
    const std::optional<PrivacyChoices>& Choices() const { return _choices; }
    bool Refuses(bool PrivacyChoices::* purpose) const { return _choices && !(*_choices.*purpose); }

    Event<> Asked;

private:
    std::vector<ServiceConsent> Consents() const;

    const IDevice& _device;
    RecordFile _file;
    std::optional<PrivacyChoices> _choices;
    bool _initialized = false;
    bool _asking = false;
};

/// A desktop never asks this question.
class DesktopTrackingPermission final : public ITrackingPermission {
public:
    bool IsAskedFor() const override { return false; }
    Task<> Request() override { return {}; }
};

}  // namespace tuckaway
