/*
 * Describes local notifications and the interface that registers channels, schedules, cancels and
 * asks for permission.
 */
#pragma once

#include "engine/core/DateTime.h"

#include <string>

namespace tuckaway {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct LocalNotification {
    std::string title;
    std::string text;
    /// By the device's clock.
    DateTime fireTime;
    std::string smallIcon;
    std::string largeIcon;
};

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Returns no handle, and only CancelAll takes notifications back. To change one, cancel them
    // all and schedule the others again.
    virtual void Schedule(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void CancelAll() = 0;

    virtual bool HasPermission(const std::string& permission) const = 0;
    // Returns no answer; HasPermission is where the outcome can be read.
    virtual void RequestPermission(const std::string& permission) = 0;
};

}  // namespace tuckaway
