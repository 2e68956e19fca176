#pragma once

#include "engine/core/Event.h"
#include "game/Core/NotificationType.h"

namespace tuckaway {

/// The local notifications that call the player back.
class INotificationService {
public:
    virtual ~INotificationService() = default;

    virtual void Init() = 0;
    /// Schedules one for `fireTime` hours from now, or with -1 after its configured delay. `reschedule` has no effect.
    virtual void Push(NotificationType notificationType, float fireTime, bool reschedule) = 0;
    virtual void Clear() = 0;
    /// Builds the schedule anew. `energyTime` is the hours until the energy is full, or -1 when it is.
    virtual void RecreateNotifications(float energyTime) = 0;

    virtual bool CheckPermission() const = 0;
    /// The answer is not reported back.
    virtual void RequestPermission() = 0;

    /// The moment for others to push theirs again.
    Event<> Recreated;
};

}  // namespace tuckaway
