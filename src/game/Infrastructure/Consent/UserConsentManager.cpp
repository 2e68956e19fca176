/*
 * Turns the step kinds listed in the settings into step objects and runs them strictly one after
 * another. Each step is asked whether it is ready only when its turn comes, so its answer can
 * depend on what earlier steps left in the shared context. The list owns its steps, and the first
 * GDPR step in it is also kept by plain pointer so that its window can be opened outside the flow.
 * The settings variant of the privacy step is made separately, whether or not the list names one.
 */
#include "game/Infrastructure/Consent/UserConsentManager.h"

#include "engine/container/Container.h"
#include "game/Infrastructure/Consent/AttStep.h"
#include "game/Infrastructure/Consent/CmpSteps.h"
#include "game/Infrastructure/Consent/ConsentLog.h"
#include "game/Infrastructure/Consent/GdprStep.h"
#include "game/Infrastructure/Consent/UserConsentContext.h"
#include "game/Infrastructure/Consent/UserConsentSettings.h"

#include <algorithm>

namespace tuckaway {

namespace {

std::unique_ptr<BaseStep> CreateStep(Container& services, ConsentStepKind kind)
{
    switch (kind) {
    case ConsentStepKind::InitStep:
        return services.Create<InitStep>();
    case ConsentStepKind::GdprStep:
        return services.Create<GdprStep>();
    case ConsentStepKind::CmpStep:
        return services.Create<CmpStep>();
    case ConsentStepKind::AttStep:
    case ConsentStepKind::PrewarmedAttStep:  // The same step: the platform has no tracking question to ask first.
        return services.Create<AttStep>();
    case ConsentStepKind::SettingsCmpStep:
        return services.Create<SettingsCmpStep>();
    }
    throw std::out_of_range(fmt::format("kind is out of range: {}", kind));
}

}  // namespace

UserConsentManager::UserConsentManager(Container& services)
    : _settings(services.Get<UserConsentSettings>()), _context(services.Get<UserConsentContext>()),
      _initStep(services.Create<InitStep>()), _settingsCmpStep(services.Create<SettingsCmpStep>())
{
    // Each kind adds exactly one step or throws, so `_steps[i]` belongs to `_settings.steps[i]`;
    // the skip message in StartFlow relies on that.
    for (const ConsentStepKind kind : _settings.steps) {
        _steps.push_back(CreateStep(services, kind));
        // Only the first GDPR step is remembered. The pointer stays valid while the vector grows,
        // because growth moves the owning pointers and not the steps.
        if (!_gdprUcmStep) {
            _gdprUcmStep = dynamic_cast<GdprStep*>(_steps.back().get());
        }
    }
    // The CMP step is looked for by kind, so a SettingsCmpStep in the list does not satisfy this
    // check.
    if (!_gdprUcmStep || std::ranges::count(_settings.steps, ConsentStepKind::CmpStep) == 0) {
        throw std::runtime_error(fmt::format(
            "{}Can't find GDPR or CMP step in User Consent Settings! They are necessary!", ConsentLog::Prefix));
    }
    ConsentLog::Info("{} version initialized!", ManagerVersion);
    ConsentLog::Info("CMP settings id: {}", _settings.ConsentSdkId);
}

UserConsentManager::~UserConsentManager() = default;

Task<> UserConsentManager::StartFlow(std::function<void()> onFlowFinished)
{
    // Runs without a readiness check, unlike the listed steps. An exception from any step ends the
    // flow before `onFlowFinished` is called.
    co_await _initStep->DoStep();
    for (std::size_t i = 0; i < _steps.size(); ++i) {
        if (_steps[i]->IsStepReadyToDo()) {
            co_await _steps[i]->DoStep();
        } else {
            ConsentLog::Info("{} is skipped!", _settings.steps[i]);
        }
    }
    ConsentLog::Info("UCM flow finished!");
    onFlowFinished();
}

Task<> UserConsentManager::ShowGdprUI(bool)
{
    return _gdprUcmStep->ShowGdprUI();
}

Task<> UserConsentManager::ShowCmpFromSettings()
{
    return _settingsCmpStep->DoStep();
}

bool UserConsentManager::NeedShowCmpButton() const
{
    const std::optional<ConsentReadyStatus>& status = _context.ConsentSdkReadyStatus;
    // A player who has already answered keeps the button even in a country outside the list.
    // Without a status, or with no consents in it, there is no button.
    return status && !status->consents.empty() &&
           (_context.CmpEverShown() || _settings.SupportsCountry(status->countryCode));
}

}  // namespace tuckaway
