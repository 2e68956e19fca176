#pragma once

#include "platform/Notifications.h"
#include "platform/desktop/RecordFile.h"

#include <set>
#include <vector>

namespace tuckaway {

struct Options;

/// Keeps the schedule and the permission in `notifications.json`. Nothing of the game runs once its window is closed,
/// so it is for others to show them. The permission is granted on asking.
class DesktopNotifications final : public ILocalNotifications {
public:
    struct Scheduled : LocalNotification {
        std::string channelId;

        void Describe(Fields& fields);
    };

    explicit DesktopNotifications(const Options& options);

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const LocalNotification& notification, const std::string& channelId) override;
    void CancelAll() override;
    bool HasPermission(const std::string& permission) const override { return _state.permissions.contains(permission); }
    void RequestPermission(const std::string& permission) override;

    const std::vector<Scheduled>& Pending() const { return _state.scheduled; }

private:
    struct Channel : NotificationChannel {
        void Describe(Fields& fields);
    };

    struct State {
        std::set<std::string> permissions;
        std::vector<Channel> channels;
        std::vector<Scheduled> scheduled;

        void Describe(Fields& fields);
    };

    RecordFile _file;
    State _state;
};

}  // namespace tuckaway
