#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Template.h"

#include <string>
#include <vector>

namespace tuckaway {

class Container;
class Fields;

TUCKAWAY_ENUM(ConsentStepKind, InitStep, GdprStep, CmpStep, AttStep, PrewarmedAttStep, SettingsCmpStep);

/// What content/configs/user-consent.yaml says about the consent flow.
struct UserConsentSettings {
    /// Throws when the file is missing or faulty.
    static UserConsentSettings Load(Container& services);

    void Describe(Fields& fields);
    /// Whether the privacy choices must be put to players in that country: one of the list, in either case, or none
    /// (the country is not known).
    bool SupportsCountry(std::string countryCode) const;

    std::string ConsentSdkId;
    std::string termsLink;
    std::string privacyLink;
    /// For iOS, where they differ.
    std::string termsLinkIos;
    std::string privacyLinkIos;
    bool usesAppPlatformAnalytics = true;
    std::string companyName;
    /// The names of two pictures.
    std::string companyLogo;
    std::string secondLogo;
    Template gdprWindow;
    /// In lower case.
    std::vector<std::string> supportedCountryCodes;
    /// The flow, after the `InitStep`.
    std::vector<ConsentStepKind> steps;
};

}  // namespace tuckaway
