#pragma once

#include "game/Infrastructure/Consent/BaseStep.h"

namespace tuckaway {

class IDevice;
class SceneManager;
class UserConsentContext;
struct UserConsentSettings;

/// The terms window, until it has been accepted once. It has no other way out.
class GdprStep final : public BaseStep {
public:
    GdprStep(const UserConsentSettings& settings, UserConsentContext& context, SceneManager& scenes,
             const IDevice& device);

    Task<> DoStep() override;
    /// While the window is open, a second call only waits for it.
    Task<> ShowGdprUI();

private:
    Task<> RunWindow();

    const UserConsentSettings& _settings;
    UserConsentContext& _context;
    SceneManager& _scenes;
    const IDevice& _device;
    Task<> _window;
};

}  // namespace tuckaway
