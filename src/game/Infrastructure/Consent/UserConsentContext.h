#pragma once

#include "platform/Consent.h"

#include <optional>

namespace tuckaway {

class PreferenceStore;

/// What the consent steps share: the stored answers, and the state of the consent-management platform (CMP).
class UserConsentContext {
public:
    explicit UserConsentContext(PreferenceStore& store) : _store(store) {}

    bool GdprEverAnswered() const;
    bool GdprConsent() const;
    void SetGdprConsent();

    /// The system's question about tracking.
    bool AttEverAnswered() const;
    void SetAttAnswered();

    bool CmpEverShown() const;
    void SetCmpAnswered();

    std::vector<ServiceConsent> CmpConsents;
    std::optional<ConsentReadyStatus> ConsentSdkReadyStatus;
    bool CmpInitializationError = false;

private:
    void Store(const char* key);

    PreferenceStore& _store;
};

}  // namespace tuckaway
