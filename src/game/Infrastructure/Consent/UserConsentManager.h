#pragma once

#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <functional>
#include <memory>
#include <vector>

namespace tuckaway {

class BaseStep;
class Container;
class GdprStep;
class UserConsentContext;
struct UserConsentSettings;

/// Runs the steps that ask for the player's consent before anything else starts, and opens their windows again for the
/// settings screen.
class UserConsentManager final : public Object {
public:
    static constexpr const char* ManagerVersion = "5.0.3";

    /// Makes the steps that the settings list, with the container's services. Throws when the GDPR or the CMP step is
    /// not among them.
    explicit UserConsentManager(Container& services);
    ~UserConsentManager() override;

    /// None of the three needs to be awaited.
    Task<> StartFlow(std::function<void()> onFlowFinished);
    /// The terms window, until the player accepts.
    Task<> ShowGdprUI(bool fromSettings);
    /// The privacy choices. A call while they are showing does nothing.
    Task<> ShowCmpFromSettings();

    /// Whether the settings screen offers the privacy choices.
    bool NeedShowCmpButton() const;

private:
    const UserConsentSettings& _settings;
    UserConsentContext& _context;
    std::unique_ptr<BaseStep> _initStep;
    std::unique_ptr<BaseStep> _settingsCmpStep;
    std::vector<std::unique_ptr<BaseStep>> _steps;
    GdprStep* _gdprUcmStep = nullptr;
};

}  // namespace tuckaway
