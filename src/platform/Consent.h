#pragma once

#include "engine/core/Task.h"

#include <string>
#include <vector>

namespace tuckaway {

/// The player's answer about one use of data.
struct ServiceConsent {
    std::string service;
    bool granted = false;
};

struct ConsentReadyStatus {
    bool shouldCollectConsent = false;
    bool bannerRequiredAtLocation = false;
    std::vector<ServiceConsent> consents;
    std::string countryCode;
    std::string regionCode;
};

/// The consent-management platform (CMP): it asks for the player's privacy choices and keeps them.
class IConsentPlatform {
public:
    struct Setup {
        std::string settingsId;
        int initTimeoutMilliseconds = 0;
        int requestTimeoutMilliseconds = 0;
        bool debug = false;
        /// The choices are passed on to the other services.
        bool consentMediation = false;
        bool backButtonDisabled = false;
    };

    virtual ~IConsentPlatform() = default;

    virtual void Configure(const Setup& setup) = 0;
    /// Throws when it fails.
    virtual Task<ConsentReadyStatus> Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    /// Shows the privacy choices until the player has answered.
    virtual Task<std::vector<ServiceConsent>> ShowFirstLayer() = 0;
};

/// The system's own question whether the game may track the player, which only some systems have.
class ITrackingPermission {
public:
    virtual ~ITrackingPermission() = default;

    virtual bool IsAskedFor() const = 0;
    /// Ends when the player has answered.
    virtual Task<> Request() = 0;
};

/// Shows the player the page behind a link.
class IBrowser {
public:
    virtual ~IBrowser() = default;

    virtual void Open(const std::string& link) = 0;
};

}  // namespace tuckaway
