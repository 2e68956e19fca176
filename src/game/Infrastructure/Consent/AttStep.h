#pragma once

#include "game/Infrastructure/Consent/BaseStep.h"

namespace tuckaway {

class ITrackingPermission;
class UserConsentContext;

/// The system's own question about tracking, once, on the systems that have one.
class AttStep final : public BaseStep {
public:
    AttStep(UserConsentContext& context, ITrackingPermission& permission) : _context(context), _permission(permission)
    {}

    bool IsStepReadyToDo() const override;
    Task<> DoStep() override;

private:
    UserConsentContext& _context;
    ITrackingPermission& _permission;
};

/// The same question, placed after a window that has told the player why it is asked.
using PrewarmedAttStep = AttStep;

}  // namespace tuckaway
