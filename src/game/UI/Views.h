#pragma once

#include "game/UI/Attractors/Attractors.h"
#include "game/UI/Framework/UiService.h"
#include "game/UI/HintRing.h"
#include "game/UI/Popups/ActionsPopup/ActionsPanel.h"
#include "game/UI/Popups/BuildingPopup/BuildingPanel.h"
#include "game/UI/Popups/DailyQuest/DailyQuestPanel.h"
#include "game/UI/Popups/Diary/DiaryPanel.h"
#include "game/UI/Popups/GamePanel/GamePanel.h"
#include "game/UI/Popups/HUD/HUD.h"
#include "game/UI/Popups/LevelUp/LevelUpPanel.h"
#include "game/UI/Popups/Loading/LoadingPopup.h"
#include "game/UI/Popups/Orders/OrdersPanel.h"
#include "game/UI/Popups/Quests/DriveQuestsPanel.h"
#include "game/UI/Popups/RewardsPanels/DailyQuestRewardsPanel.h"
#include "game/UI/Popups/RewardsPanels/DriveQuestsRewardsPanel.h"
#include "game/UI/Popups/RewardsPanels/RewardsPanel.h"
#include "game/UI/Popups/ShopPopup/ShopPanel.h"
#include "game/UI/Popups/Tournaments/TournamentsPanel.h"
#include "game/UI/Popups/UnlockNewContent/UnlockNewContentPanel.h"
#include "game/UI/Tutorial/TutorialPanel.h"

namespace tuckaway {

/// Every screen, as `GameUI` and its state machine drive them: `Views{uiService}`.
struct Views {
    const UiService& registry;

    LoadingPopup& loadingPopup = registry.Get<LoadingPopup>();
    HUD& hud = registry.Get<HUD>();
    GamePanel& gamePanel = registry.Get<GamePanel>();
    OrdersPanel& ordersPanel = registry.Get<OrdersPanel>();
    DiaryPanel& diaryPanel = registry.Get<DiaryPanel>();
    DailyQuestPanel& dailyQuestPanel = registry.Get<DailyQuestPanel>();
    RewardsPanel& rewardsPanel = registry.Get<RewardsPanel>();
    DailyQuestRewardsPanel& dailyQuestRewardsPanel = registry.Get<DailyQuestRewardsPanel>();
    ShopPanel& shopPanel = registry.Get<ShopPanel>();
    ActionsPanel& actionsPanel = registry.Get<ActionsPanel>();
    LevelUpPanel& levelUpPanel = registry.Get<LevelUpPanel>();
    TutorialPanel& tutorialPanel = registry.Get<TutorialPanel>();
    TournamentsPanel& tournamentsPanel = registry.Get<TournamentsPanel>();
    UnlockNewContentPanel& unlockNewContentPanel = registry.Get<UnlockNewContentPanel>();
    DriveQuestsPanel& driveQuestsPanel = registry.Get<DriveQuestsPanel>();
    DriveQuestsRewardsPanel& driveQuestsRewardsPanel = registry.Get<DriveQuestsRewardsPanel>();
    BuildingPanel& buildingPanel = registry.Get<BuildingPanel>();
    Attractors& attractors = registry.Get<Attractors>();
    HintRing& hintRing = registry.Get<HintRing>();
};

}  // namespace tuckaway
