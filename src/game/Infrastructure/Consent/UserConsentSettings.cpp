/*
 * Reads the consent settings from a YAML file in the content folder into a plain struct, and
 * decides whether a country is on the configured list. Describe ties each key in the file to its
 * field, so a renamed key must be changed in both places.
 */
#include "game/Infrastructure/Consent/UserConsentSettings.h"

#include "engine/core/Strings.h"
#include "engine/data/ContentFolder.h"
#include "engine/data/Yaml.h"
#include "engine/scene/Authoring.h"
#include "game/Infrastructure/Consent/ConsentLog.h"

#include <algorithm>

namespace tuckaway {

UserConsentSettings UserConsentSettings::Load(Container& services)
{
    const std::filesystem::path file = services.Get<ContentFolder>().path / "configs/user-consent.yaml";
    // Checked ahead of the parsing so that a missing file is reported as missing consent settings.
    if (!std::filesystem::exists(file)) {
        throw std::runtime_error(
            fmt::format("{}Can't find User Consent Settings under Resources folder!", ConsentLog::Prefix));
    }
    return FromValue<UserConsentSettings>(LoadYaml(file), {.services = &services});
}

void UserConsentSettings::Describe(Fields& fields)
{
    fields("ConsentSdkId", ConsentSdkId);
    fields("termsLink", termsLink);
    fields("privacyLink", privacyLink);
    fields.Optional("termsLinkIos", termsLinkIos);
    fields.Optional("privacyLinkIos", privacyLinkIos);
    fields("usesAppPlatformAnalytics", usesAppPlatformAnalytics);
    fields("companyName", companyName);
    fields("companyLogo", companyLogo);
    fields("secondLogo", secondLogo);
    fields("gdprWindow", gdprWindow);
    fields("supportedCountryCodes", supportedCountryCodes);
    fields("steps", steps);
}

// Only the argument is put in lower case, so the list has to be in lower case already: "DE"
// matches an entry "de", but no argument could match an entry "DE". The code is taken by value
// because it is moved from; the emptiness test runs before that.
bool UserConsentSettings::SupportsCountry(std::string countryCode) const
{
    // A player whose country is not known may be in any of them, and is asked rather than decided for.
    return countryCode.empty() || std::ranges::count(supportedCountryCodes, ToLower(std::move(countryCode))) > 0;
}

}  // namespace tuckaway
