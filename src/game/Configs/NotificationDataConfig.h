#pragma once

#include "game/Core/NotificationType.h"

#include <string>
#include <vector>

namespace tuckaway {

class Fields;

struct NotificationData {
    tuckaway::NotificationType NotificationType = tuckaway::NotificationType::D1Back;
    /// Text keys.
    std::string Title;
    std::string Description;
    /// Hours from scheduling to showing, unless the caller knows better.
    int FireTime = 0;
    std::string SmallIconId;
    std::string LargeIconId;

    void Describe(Fields& fields);
};

/// The texts and delays of the local notifications.
class NotificationDataConfig final {
public:
    NotificationDataConfig() = default;
    explicit NotificationDataConfig(std::vector<NotificationData> datas) : _datas(std::move(datas)) {}

    void Describe(Fields& fields);

    const std::vector<NotificationData>& Datas() const { return _datas; }
    const NotificationData* GetData(NotificationType notificationType) const;

private:
    std::vector<NotificationData> _datas;
};

}  // namespace tuckaway
