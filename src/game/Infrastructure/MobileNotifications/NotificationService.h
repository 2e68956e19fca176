#pragma once

#include "game/Infrastructure/MobileNotifications/INotificationService.h"

namespace tuckaway {

class ILocalNotifications;
class NotificationDataConfig;

/// Schedules by the device's clock, not the game's, because it is the device that shows a notification.
class NotificationService final : public INotificationService {
public:
    static constexpr const char* ChannelId = "game_channel0";

    NotificationService(NotificationDataConfig& notificationDataConfig, ILocalNotifications& notifications);

    void Init() override;
    void Push(NotificationType notificationType, float fireTime, bool reschedule) override;
    void Clear() override;
    void RecreateNotifications(float energyTime) override;
    bool CheckPermission() const override;
    void RequestPermission() override;

private:
    const NotificationDataConfig& _notificationDataConfig;
    ILocalNotifications& _notifications;
};

}  // namespace tuckaway
