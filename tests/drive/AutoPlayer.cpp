/*
 * Plays the game by turns until a condition holds. PlayUntil repeats TakeTurn, which lists the
 * reachable buttons once into _buttons and then lets the first handler that applies act: platform
 * screens, popups, and last the level or the town. PressAny and IsInFront work on that list, not
 * on the live screen. _errandsRun remembers what was tried, and PlayUntil empties it when an order
 * is completed, so an errand is tried once between two orders.
 */
#include "drive/AutoPlayer.h"

#include "game/Collectables/CollectablesSpawner.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Progression/DailyQuests/DailyQuestModel.h"
#include "game/Progression/Diary/DiaryModel.h"
#include "game/Progression/Orders/OrdersModel.h"
#include "game/Progression/Quests/QuestsModel.h"
#include "game/Progression/Tournaments/TournamentsModel.h"
#include "game/Progression/TownMapModel/TownMapModel.h"
#include "game/TownMap/TownMapBuildingA.h"
#include "game/TownMap/TownMapFeatureBuilding.h"
#include "game/UI/Views.h"
#include "platform/desktop/HouseAds.h"

namespace tuckaway {
namespace {

constexpr double ThinkingTime = 0.3;
constexpr double AnswerTime = 0.4;
/// In game time, so not counting the hours away. An order with a drive and a daily task before it takes a tenth.
constexpr double LongestWithoutAnOrder = 40 * 60;
/// Enough for any level, and for a few missed taps in it.
constexpr int ComfortableEnergy = 20;
/// It doubles a reward after one order in this many.
constexpr int AdvertInterval = 4;

template <class Building>
bool IsOnSale(const Spot& target)
{
    // The node may have no such building above it, and the building may have no data; either way
    // it is not on sale.
    const auto* building = target.node->GetInParents<Building>();
    return building && building->Data() && building->Data()->State == BuildingState::CanUpgrade;
}

}  // namespace

void AutoPlayer::PlayOrders(int count)
{
    PlayUntil([this] { return _game.IsPlaying(); });
    // Counted from the total once play has begun: with 7 orders done and a count of 3, it stops at
    // 10.
    const int goal = CompletedOrders() + count;
    PlayUntil([&] { return CompletedOrders() >= goal; });
}

void AutoPlayer::PlayUntil(const std::function<bool()>& isDone)
{
    int completed = CompletedOrders();
    for (double lastOrder = Clock::GameTime(); !isDone(); _game.Wait(ThinkingTime)) {
        // The exchange stores the new total and hands back the old one, so this is true just once
        // per change.
        if (std::exchange(completed, CompletedOrders()) != CompletedOrders()) {
            lastOrder = Clock::GameTime();
            _errandsRun.clear();
        }
        if (Clock::GameTime() - lastOrder > LongestWithoutAnOrder) {
            throw std::runtime_error(fmt::format("stuck after {} orders. {}", completed, _game.Describe()));
        }
        TakeTurn();
    }
}

void AutoPlayer::TakeTurn()
{
    _buttons = _game.Buttons();
    if (AnswerPlatformScreens() || !_game.IsPlaying() || AnswerPopup()) {
        return;
    }
    _game.State() == StateMashineStateType::Level ? PlayLevel() : LookAfterTown();
}

bool AutoPlayer::AnswerPlatformScreens()
{
    // While the advert still counts down, the turn ends without a press; CloseAdvert is tried once
    // no seconds are left.
    if (const auto& ads = _game.Get<HouseAds>(); ads.IsShowing()) {
        return ads.SecondsLeft() > 0 || PressAny({"CloseAdvert"});
    }
    const bool isPlatformScreen = !_buttons.empty() && !_buttons.back().node->GetInParents<PopupPanel>();
    return isPlatformScreen && PressAny({"Accept", "AllowAll", "Close"});
}

bool AutoPlayer::AnswerPopup()
{
    // The empty test must come first, as IsInFront reads the last button, which is the frontmost.
    if (_buttons.empty() || IsInFront<HUD>() || !_buttons.back().node->GetInParents<PopupPanel>()) {
        return false;
    }
    // Without one of these buttons the level itself goes on, so the result of the press is
    // returned and the turn can reach PlayLevel.
    if (IsInFront<GamePanel>()) {
        return PressAny({"GetReward", "Continue"});
    }

    if (IsInFront<OrdersPanel>()) {
        ChooseOrder();
    } else if (IsInFront<DriveQuestsPanel>()) {
        ChooseDrive();
    } else if (IsInFront<BuildingPanel>()) {
        PressAny({CanBuySomething() ? "Buy" : "Close", "Close"});
    } else if (IsInFront<RewardsPanel>() || IsInFront<LevelUpPanel>()) {
        // The insert succeeds once until the next order, so Double is wanted at 0, 4 or 8
        // completed orders, and for one reward each time. When that button is not there, the next
        // names are tried.
        const bool doubles = CompletedOrders() % AdvertInterval == 0 && _errandsRun.insert("Double").second;
        PressAny({doubles ? "Double" : "Collect", "Collect", "NoThanks", "GotIt"});
    } else if (IsInFront<DailyQuestPanel>()) {
        const bool plays = _game.FindButton("Play") && _errandsRun.insert("Daily task").second;
        RestIfShortOf(plays ? ComfortableEnergy : 0);
        PressAny({plays ? "Play" : "Close", "Shade"});
    } else {
        PressAny({"Claim", "Get", "Play", "Collect", "GotIt", "Ok", "Allow", "GiveUp", "Continue", "Stay", "Cancel",
                  "Close"});
    }
    // Ends the turn even if no button matched, so nothing behind the popup is tapped.
    return true;
}

void AutoPlayer::ChooseOrder()
{
    // Shopping and errands come before the next order, but if no way out of the panel is within
    // reach, the order is played after all.
    if ((CanBuySomething() || !Errands().empty()) && PressAny({"GoToUpgrade", "Home", "Close"})) {
        return;
    }
    RestIfShortOf(ComfortableEnergy);
    PressAny({"PlaySpecial", "Play", "Skip", "Continue"});
}

void AutoPlayer::ChooseDrive()
{
    const bool drives = !_game.FindButton("Claim") && _game.FindButton("Play") && _errandsRun.insert("Drive").second;
    RestIfShortOf(drives ? ComfortableEnergy : 0);
    PressAny({"Claim", drives ? "Play" : "Close"});
}

void AutoPlayer::PlayLevel()
{
    FollowBoosterLesson();
    if (_game.Get<CollectablesSpawner>().Locked()) {
        return;
    }
    RestIfShortOf(2);
    if (_game.Get<PlayerInfo>().CurrentLevelType() != LevelType::Quest) {
        _game.TapTarget();
    } else if (const std::vector<Spot> passing = _game.Targets(); !passing.empty()) {
        // In a quest level just the targets already in reach are tapped, whereas TapTarget would
        // drag the view to get to one.
        _game.Tap(passing.front().point);
    }
}

void AutoPlayer::FollowBoosterLesson()
{
    // A lesson darkens the other boosters, and those that come later are not there yet.
    if (_game.Get<UiService>().Get<TutorialPanel>().IsActive()) {
        PressAny({"Magnet", "Compass", "Hint"});
    }
}

void AutoPlayer::LookAfterTown()
{
    if (CanBuySomething()) {
        for (const auto isOnSale : {IsOnSale<TownMapFeatureBuilding>, IsOnSale<TownMapBuildingA>}) {
            if (_game.TapTarget(isOnSale)) {
                _game.Wait(AnswerTime);
                return;
            }
        }
    }
    if (_game.Get<UiService>().Get<HUD>().Lock()) {
        return;
    }
    for (const std::string& errand : Errands()) {
        // Marked before the press, so a button that is not there is not tried again until an order
        // is completed.
        _errandsRun.insert(errand);
        if (PressAny({errand})) {
            return;
        }
    }
    // ChooseOrder would leave the panel again while something is on sale.
    if (!CanBuySomething()) {
        PressAny({"Orders"});
    }
}

bool AutoPlayer::PressAny(std::initializer_list<std::string_view> buttons)
{
    for (const std::string_view name : buttons) {
        if (const auto found = std::ranges::find(_buttons, name, &Spot::name); found != _buttons.end()) {
            _game.Tap(found->point);
            _game.Wait(AnswerTime);
            return true;
        }
    }
    return false;
}

template <class Panel>
bool AutoPlayer::IsInFront() const
{
    return _buttons.back().node->GetInParents<Panel>() != nullptr;
}

std::vector<std::string> AutoPlayer::Errands()
{
    auto& daily = _game.Get<DailyQuestModel>();
    const auto& quests = _game.Get<QuestsModel>();
    const auto& tournaments = _game.Get<TournamentsModel>();
    const bool dailyIsOpen = daily.Bought() && daily.Initialized();
    const auto today = dailyIsOpen ? daily.GetDayDailyQuestTaskShuffle(daily.CurrentDay()) : nullptr;
    // The button names double as keys in _errandsRun, and their order here is the order in which
    // they are tried. They differ from the keys that the popups insert, "Daily task" and "Drive",
    // so opening a panel does not use up the one play in it.
    const std::pair<const char*, bool> offers[] = {
        {"Diary", _game.Get<DiaryModel>().IsNewContent()},
        {"Tournaments", tournaments.IsActive() && tournaments.UntakenRewardsCount() > 0},
        {"Daily", today && !today->Complete},
        {"Drives", quests.Bought() && quests.GetActiveQuestsCount() > 0},
    };

    std::vector<std::string> errands;
    for (const auto& [button, isOffered] : offers) {
        if (isOffered && !_errandsRun.contains(button)) {
            errands.emplace_back(button);
        }
    }
    return errands;
}

bool AutoPlayer::CanBuySomething()
{
    const auto& town = _game.Get<TownMapModel>();
    const auto isOnSale = [](const auto& building) { return building.State == BuildingState::CanUpgrade; };
    return std::ranges::any_of(town.GetBuildingDatas(), isOnSale) ||
           std::ranges::any_of(town.GetFeatureDatas(), isOnSale);
}

void AutoPlayer::RestIfShortOf(int energy)
{
    if (const auto& player = _game.Get<PlayerInfo>(); player.Energy() < static_cast<float>(energy)) {
        // Away counts in hours, and the clamp keeps a negative time from turning the clock back.
        _game.Away(std::max(player.GetLastRestoreTime(), 0.0f));
    }
}

int AutoPlayer::CompletedOrders()
{
    return _game.Get<OrdersModel>().CompletedCount();
}

}  // namespace tuckaway
