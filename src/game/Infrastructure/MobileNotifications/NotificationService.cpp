/*
 * Turns notification types into notifications scheduled on the device, taking the words, icons and
 * default delay from the configuration. Init registers the channel that Push schedules on, so it
 * has to come first. RecreateNotifications wipes the whole schedule, puts back the fixed reminders
 * and the energy one, and then lets listeners add their own.
 */
#include "game/Infrastructure/MobileNotifications/NotificationService.h"

#include "engine/core/Clock.h"
#include "game/Configs/NotificationDataConfig.h"
#include "game/Helpers/LocalizationHelper.h"
#include "platform/Notifications.h"

namespace tuckaway {

namespace {

constexpr const char* Permission = "android.permission.POST_NOTIFICATIONS";
constexpr int DefaultImportance = 3;
// Compared with `==`, which is dependable because -1 has an exact float value.
constexpr float NoTime = -1;

}  // namespace

NotificationService::NotificationService(NotificationDataConfig& notificationDataConfig,
                                         ILocalNotifications& notifications)
    : _notificationDataConfig(notificationDataConfig), _notifications(notifications)
{}

void NotificationService::Init()
{
    _notifications.RegisterChannel({ChannelId, "Default Game Channel", "Generic notifications", DefaultImportance});
}

void NotificationService::Push(NotificationType notificationType, float fireTime, bool)
{
    const NotificationData* data = _notificationDataConfig.GetData(notificationType);
    // A type without a configuration entry is dropped silently.
    if (!data) {
        return;
    }
    // With a configured delay of 24, a `fireTime` of 2.5 gives 2.5 hours from now and -1 gives 24.
    const double hours = fireTime == NoTime ? static_cast<float>(data->FireTime) : fireTime;
    _notifications.Schedule({.title = LocalizationHelper::GetText(data->Title),
                             .text = LocalizationHelper::GetText(data->Description),
                             .fireTime = Clock::DeviceUtcNow().AddHours(hours),
                             .smallIcon = data->SmallIconId,
                             .largeIcon = data->LargeIconId},
                            ChannelId);
}

void NotificationService::Clear()
{
    _notifications.CancelAll();
}

void NotificationService::RecreateNotifications(float energyTime)
{
    // The order matters: cancelling removes what others have pushed too, so it must come before
    // the pushes here, and Recreated must be raised after it for listeners to push theirs again.
    Clear();
    for (const auto comeBack : {NotificationType::D1Back, NotificationType::D3Back, NotificationType::D7Back}) {
        Push(comeBack, NoTime, false);
    }
    if (energyTime != NoTime) {
        Push(NotificationType::EnergyRestore, energyTime, false);
    }
    Recreated.Raise();
}

bool NotificationService::CheckPermission() const
{
    return _notifications.HasPermission(Permission);
}

void NotificationService::RequestPermission()
{
    _notifications.RequestPermission(Permission);
}

}  // namespace tuckaway
