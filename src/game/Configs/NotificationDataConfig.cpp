/*
 * Describes the notification records for the data layer and looks one up by its type.
 */
#include "game/Configs/NotificationDataConfig.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "game/Configs/Lookup.h"

namespace tuckaway {

void NotificationData::Describe(Fields& fields)
{
    fields("NotificationType", NotificationType);
    fields("Title", Title);
    fields("Description", Description);
    fields("FireTime", FireTime);
    fields("SmallIconId", SmallIconId);
    fields("LargeIconId", LargeIconId);
}

void NotificationDataConfig::Describe(Fields& fields)
{
    fields("_datas", _datas);
}

// The result points into _datas and stays valid only while that list is unchanged. If a type
// occurs twice, the first record is returned.
const NotificationData* NotificationDataConfig::GetData(NotificationType notificationType) const
{
    const NotificationData* data = FindFirst(_datas, &NotificationData::NotificationType, notificationType);
    // A miss is logged, yet null still goes back to the caller, who must check for it.
    if (!data) {
        Log::Error("Couldn't find notification - {} in notifications config", notificationType);
    }
    return data;
}

}  // namespace tuckaway
