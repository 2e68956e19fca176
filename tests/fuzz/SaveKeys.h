#pragma once

#include <array>
#include <string>

namespace tuckaway {

/// Every key of the store, in the order in which the save loads them; the first byte of an input picks one.
inline const std::array<std::string, 16> SaveKeys = {
    "Ads",
    "SoundSettings",
    "SocialWallPost",
    "UserData",
    "SettingsData",
    "OrdersData",
    "TutorialData",
    "RoomsData",
    "DiaryData",
    "DailyQuestData",
    "AnalyticsData",
    "TournamentsData",
    "SpecialOrderData",
    "QuestsData",
    "TownMapData",
    "User_Name_Prefs",
};

}  // namespace tuckaway
