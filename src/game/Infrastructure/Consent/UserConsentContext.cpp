#include "game/Infrastructure/Consent/UserConsentContext.h"

#include "engine/core/Guarded.h"
#include "engine/storage/PreferenceStore.h"

namespace tuckaway {

namespace {

constexpr const char* GdprKey = "cons";
constexpr const char* AttKey = "consatt";
constexpr const char* CmpKey = "conscmp";

}  // namespace

bool UserConsentContext::GdprEverAnswered() const
{
    return _store.HasKey(GdprKey);
}

bool UserConsentContext::GdprConsent() const
{
    return _store.GetInt(GdprKey) > 0;
}

void UserConsentContext::SetGdprConsent()
{
    Store(GdprKey);
}

bool UserConsentContext::AttEverAnswered() const
{
    return _store.HasKey(AttKey);
}

void UserConsentContext::SetAttAnswered()
{
    Store(AttKey);
}

bool UserConsentContext::CmpEverShown() const
{
    return _store.HasKey(CmpKey);
}

void UserConsentContext::SetCmpAnswered()
{
    Store(CmpKey);
}

void UserConsentContext::Store(const char* key)
{
    // An answer that cannot be stored is asked for again next time; it must not stop this start.
    Guarded([&] { _store.SetInt(key, 1); });
}

}  // namespace tuckaway
