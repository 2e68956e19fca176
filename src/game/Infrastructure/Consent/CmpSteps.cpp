/*
 * Runs the consent platform in three steps that meet in the shared context. InitStep configures it
 * and starts it in the background, leaving either a ready status or an error flag in the context.
 * CmpStep polls for that outcome, then grants, reuses the stored consents or shows the first
 * layer. SettingsCmpStep goes straight to the first layer. Answers from the platform, whether
 * fresh or reused, pass through ApplyConsents, which stores them and marks the question answered.
 */
#include "game/Infrastructure/Consent/CmpSteps.h"

#include "engine/core/Clock.h"
#include "engine/core/Waits.h"
#include "game/Infrastructure/Consent/ConsentLog.h"
#include "game/Infrastructure/Consent/UserConsentContext.h"
#include "game/Infrastructure/Consent/UserConsentSettings.h"
#include "platform/Analytics.h"
#include "platform/Device.h"

namespace tuckaway {

namespace {

constexpr int CmpTimeoutMilliseconds = 10'000;
constexpr float LongestWaitSeconds = 20;
constexpr float GrantDelaySeconds = 0.5f;

}  // namespace

BaseCmpStep::BaseCmpStep(const UserConsentSettings& settings, UserConsentContext& context, IConsentPlatform& cmp,
                         IAppPlatform& appPlatform)
    : _settings(settings), _context(context), _cmp(cmp), _appPlatform(appPlatform)
{}

Task<> BaseCmpStep::CollectConsents()
{
    const Task<std::vector<ServiceConsent>> response = _cmp.ShowFirstLayer();
    ConsentLog::Info("Waiting for CMP consent.");
    const std::vector<ServiceConsent> consents = co_await response;
    ConsentLog::Info("Waiting for CMP consent is done.");
    ApplyConsents(consents);
}

void BaseCmpStep::ApplyConsents(const std::vector<ServiceConsent>& consents)
{
    ConsentLog::Info("CMP consents received {}", consents.size());
    // Appends, so whatever the list already holds stays in front of the new answers.
    _context.CmpConsents.insert(_context.CmpConsents.end(), consents.begin(), consents.end());
    _context.SetCmpAnswered();
}

Task<> InitStep::DoStep()
{
    if (_settings.ConsentSdkId.empty()) {
        ConsentLog::Error("The CMP settings id is not available!");
        co_return;
    }
    _cmp.Configure({.settingsId = _settings.ConsentSdkId,
                    .initTimeoutMilliseconds = CmpTimeoutMilliseconds,
                    .requestTimeoutMilliseconds = CmpTimeoutMilliseconds,
                    .debug = IsDebugBuild,
                    .consentMediation = true,
                    .backButtonDisabled = true});
    co_await NextFrame();
    InitializeCmp();
}

Task<> InitStep::InitializeCmp()
{
    // The caller drops this task without awaiting it, so an exception would not reach it. The flag
    // set in the handler carries the failure to CmpStep, which then stops waiting at once instead
    // of running to its time limit.
    try {
        const ConsentReadyStatus status = co_await _cmp.Initialize();
        _context.ConsentSdkReadyStatus = status;
        ConsentLog::Info(
            "CMP is ready. Should collect consent {}, banner required {}, {} consents, country {}, region {}",
            status.shouldCollectConsent, status.bannerRequiredAtLocation, status.consents.size(), status.countryCode,
            status.regionCode);
    } catch (const std::exception& error) {
        ConsentLog::Warning(fmt::format("CMP initialization failed: {}", error.what()));
        _context.CmpInitializationError = true;
    }
}

Task<> CmpStep::DoStep()
{
    ConsentLog::Info("CMP step started. Waiting for CMP initialization.");
    // Checks once a frame and adds up unscaled time, so a slowed or paused game clock does not
    // stretch the wait. The limit of 20 seconds leaves room for the 10-second initialization
    // timeout given to the platform.
    for (float waited = 0; !_cmp.IsInitialized() && !_context.CmpInitializationError;
         waited += Clock::UnscaledDeltaTime()) {
        if (waited > LongestWaitSeconds) {
            ConsentLog::Info("CMP step skipped because of timeout. Probably poor internet connection.");
            co_return;
        }
        co_await NextFrame();
    }
    if (_context.CmpInitializationError) {
        ConsentLog::Info("CMP step skipped because of an initialization error.");
        co_return;
    }
    // The platform's own flag and the stored status are set separately, so the first can be true
    // while the second is still empty. The code below dereferences the status and needs this
    // check.
    if (!_context.ConsentSdkReadyStatus) {
        ConsentLog::Info("CMP ready status not gained!");
        co_return;
    }

    const ConsentReadyStatus& status = *_context.ConsentSdkReadyStatus;
    ConsentLog::Info("Waiting for init is complete. Should collect consent {} geo is {}", status.shouldCollectConsent,
                     status.countryCode);
    // Both conditions are needed to skip the question. A player who has seen it before goes on to
    // the other branches even in an unsupported country, where the status decides between reusing
    // the stored answers and asking again.
    if (!_context.CmpEverShown() && !_settings.SupportsCountry(status.countryCode)) {
        ConsentLog::Info("Skip CMP step! User region is not in CMP regions: {}", status.countryCode);
        co_await GrantWithoutAsking();
    } else if (!status.shouldCollectConsent) {
        ApplyConsents(status.consents);
    } else {
        co_await CollectConsents();
    }
}

Task<> CmpStep::GrantWithoutAsking()
{
    // The wait comes before the setting is checked, so the step takes half a second even where no
    // analytics consent is set. This path adds nothing to the context and does not mark the
    // question answered.
    co_await Delay(GrantDelaySeconds);
    if (_settings.usesAppPlatformAnalytics) {
        ConsentLog::Info("The analytics consents are set anyway.");
        _appPlatform.SetConsent(
            {.adStorage = true, .analyticsStorage = true, .adUserData = true, .adPersonalization = true});
    }
}

Task<> SettingsCmpStep::DoStep()
{
    // A second call returns at once and does not wait for the first to finish.
    if (_showing.IsRunning()) {
        ConsentLog::Info("Another instance of settings is showing, or preparing to show!");
        co_return;
    }
    ConsentLog::Info("Show CMP not from start flow!");
    // Kept in the member before it is awaited, so that a call made meanwhile finds it running.
    _showing = CollectConsents();
    co_await _showing;
}

}  // namespace tuckaway
