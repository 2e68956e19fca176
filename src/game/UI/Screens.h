#pragma once

#include "game/UI/Attractors/Attractors.h"
#include "game/UI/Framework/Screen.h"
#include "game/UI/HintRing.h"
#include "game/UI/Popups/ActionsPopup/ActionsPanel.h"
#include "game/UI/Popups/BuildingPopup/BuildingPanel.h"
#include "game/UI/Popups/DailyQuest/DailyQuestPanel.h"
#include "game/UI/Popups/Diary/DiaryPanel.h"
#include "game/UI/Popups/GamePanel/GamePanel.h"
#include "game/UI/Popups/HUD/HUD.h"
#include "game/UI/Popups/LevelUp/LevelUpPanel.h"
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

/// Every screen of the UI scene, in the order in which the scene holds them. From this one list the installer makes
/// them and makes them known, `Views` finds them, and the state machine knows what each state shows and what it hides.
/// Each template's canvas order says what it is drawn over. The loading screen belongs to the boot scene.
using Screens = ScreenList<
    ScreenOf<HintRing, "screens/hint-ring", Covers::Nothing>,
    ScreenOf<GamePanel, "screens/game-panel", Covers::Part, UIState::GamePanel>,
    ScreenOf<HUD, "screens/hud", Covers::Part, UIState::HUD, UIState::Explainer>,
    ScreenOf<OrdersPanel, "screens/orders-panel", Covers::Screen, UIState::OrdersPanel>,
    ScreenOf<DiaryPanel, "screens/diary-panel", Covers::Screen, UIState::DiaryPanel>,
    ScreenOf<DailyQuestPanel, "screens/daily-quest-panel", Covers::Screen, UIState::DailyQuestPanel>,
    ScreenOf<TournamentsPanel, "screens/tournaments-panel", Covers::Screen, UIState::TournamentsPanel>,
    ScreenOf<DriveQuestsPanel, "screens/drive-quests-panel", Covers::Screen, UIState::QuestsPanel>,
    ScreenOf<BuildingPanel, "screens/building-panel", Covers::Part, UIState::BuildingPopup>,
    ScreenOf<ShopPanel, "screens/shop-panel", Covers::Screen, UIState::ShopPanel>,
    ScreenOf<RewardsPanel, "screens/rewards-panel", Covers::Screen, UIState::RewardsPanel>,
    ScreenOf<DailyQuestRewardsPanel, "screens/daily-quest-rewards-panel", Covers::Screen,
             UIState::DailyQuestRewardsPanel>,
    ScreenOf<DriveQuestsRewardsPanel, "screens/drive-quests-rewards-panel", Covers::Screen,
             UIState::DriveQuestRewardsPanel>,
    ScreenOf<UnlockNewContentPanel, "screens/unlock-new-content-panel", Covers::Screen, UIState::UnlockNewContentPanel>,
    ScreenOf<LevelUpPanel, "screens/level-up-panel", Covers::Part, UIState::LevelUpPanel>,
    ScreenOf<TutorialPanel, "screens/tutorial-panel", Covers::Part>,
    ScreenOf<ActionsPanel, "screens/actions-panel", Covers::Part, UIState::SettingsPanel, UIState::ConnectionLost,
             UIState::EnergyPanel, UIState::OopsPopup, UIState::PurchasePopup, UIState::SaveNotice>,
    ScreenOf<Attractors, "screens/attractors", Covers::Nothing>>;

}  // namespace tuckaway
