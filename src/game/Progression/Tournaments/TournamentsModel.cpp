/*
 * Runs a repeating cycle of timed tournaments: a wait, a running phase in which found items climb
 * the reward ladder, and a finish whose unclaimed rewards are paid on confirmation. Tick drives
 * the cycle about once a second after Init, first checking for a start or finish and then
 * publishing the countdown. The saved record holds the items and the claims, while the number of
 * reached steps is derived from them by RecountSteps. Whatever changes items or claims must
 * therefore recount before anyone reads the steps. Load a save before Init, which may already
 * start or finish a tournament.
 */
#include "game/Progression/Tournaments/TournamentsModel.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/Core/SaveChecks.h"
#include "game/Infrastructure/Analytics/AnalyticsService.h"
#include "game/Infrastructure/MobileNotifications/INotificationService.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Infrastructure/TimeService/TimeService.h"
#include "game/Progression/PayReward.h"

#include <algorithm>

namespace tuckaway {
namespace {

ShopPurchaseData RewardOf(const TournamentRewardConfig& step, bool isVip)
{
    return isVip ? ShopPurchaseData{step.PremiumRewardType, step.PremiumRewardCount}
                 : ShopPurchaseData{step.RewardType, step.RewardCount};
}

// Adds to the line of the same kind, or appends a new one: 50 and then 100 of one kind give a
// single line of 150.
void Merge(std::vector<ShopPurchaseData>& lines, const ShopPurchaseData& reward)
{
    if (const auto line = std::ranges::find(lines, reward.DataType, &ShopPurchaseData::DataType); line != lines.end()) {
        line->Count += reward.Count;
    } else {
        lines.push_back(reward);
    }
}

}  // namespace

TournamentsModel::TournamentsModel(TournamentsConfig& tournamentsConfig, PlayerInfo& playerInfo,
                                   TimeService& timeService, INotificationService& notifications,
                                   AnalyticsService& analytics)
    : _config(tournamentsConfig.GetConfig()), _playerInfo(playerInfo), _timeService(timeService),
      _notifications(notifications), _analytics(analytics)
{
    _notifications.Recreated.Subscribe(this, &TournamentsModel::OnNotificationsRecreated);
    _playerInfo.PlayerLevelChanged.Subscribe(this, &TournamentsModel::CheckActivationAndTime);
}

void TournamentsModel::SetFromSave(TournamentsData data)
{
    // Nothing is held against the ladder or the item kinds, which remote values may have shortened since the save.
    _data = data;
    // The reached steps are not saved. They are needed while a tournament runs and also after it
    // ends, until the finish rewards are paid.
    if (_data.Active || _data.NotFinished) {
        RecountSteps();
    }
}

void TournamentsModel::Init()
{
    if (!_initialized) {
        CheckActivationAndTime();
        _initialized = true;
        // The start page can be up before the first countdown, and reads the time only once.
        if (_data.Active) {
            _lastTime = TimeLeft();
        }
    }
}

void TournamentsModel::Tick()
{
    if (!_initialized) {
        return;
    }
    _secondsSinceCheck += Clock::DeltaTime();
    if (_secondsSinceCheck > 1) {
        // Starts again from zero and drops the excess, so a long frame causes one check and not
        // several.
        _secondsSinceCheck = 0;
        // Checking first lets the countdown show the new phase at once, and lets a finish push its
        // notification in the same tick.
        CheckTime();
        UpdateCountdown();
    }
}

void TournamentsModel::Dispose()
{
    _notifications.Recreated.Unsubscribe(this);
    _playerInfo.PlayerLevelChanged.Unsubscribe(this);
}

bool TournamentsModel::IsUnlocked() const
{
    return _playerInfo.CurrentPlayerLevel() >= _config.MinLevel;
}

void TournamentsModel::SetFirstOpened()
{
    _data.FirstOpened = true;
    Changed.Raise(true);
}

void TournamentsModel::CheckActivationAndTime()
{
    CheckActivation();
    CheckTime();
}

void TournamentsModel::CheckActivation()
{
    // A record with a running tournament is marked activated even if the player's level is too
    // low. Its ActivateTime is then left alone, since that time only serves the wait before a
    // first start.
    if (_data.TournamentsActivated || (!_data.Active && !IsUnlocked())) {
        return;
    }
    _data.TournamentsActivated = true;
    if (!_data.Active) {
        _data.ActivateTime = _timeService.UtcNow();
    }
    Changed.Raise(true);
}

void TournamentsModel::CheckTime()
{
    const DateTime now = _timeService.UtcNow();
    if (_data.Active) {
        // Reaching the last step ends the tournament early, at the next check.
        if (now > _data.StartTime.AddHours(_config.LengthHours) || AllComplete()) {
            Finish(now);
        }
    } else if (IsUnlocked() && now > _data.ActivateTime.AddHours(_config.StartHours) &&
               now > _data.EndTime.AddHours(_config.NexthHours)) {
        Start(now);
    }
}

void TournamentsModel::Start(DateTime now)
{
    AddToCount(_data.CurrentTournamentId, 1);
    // Moves to the next item kind and wraps around. With three kinds, -1 becomes 0, 1 becomes 2,
    // and 2 becomes 0. A saved index beyond a shortened list also returns to 0.
    _data.ItemIndex = _data.ItemIndex + 1 < std::ssize(_config.ItemIds) ? _data.ItemIndex + 1 : 0;
    _data.StartTime = now;
    _data.ItemsCollect = 0;
    _data.Active = true;
    _data.FirstOpened = false;
    _data.CollectedRewardChainId = 0;
    _data.CollectedVipRewardChainId = 0;
    _lastTime = TimeSpan::FromHours(_config.LengthHours);
    // Must follow the resets above. Otherwise the steps reached last time would remain, and
    // AllComplete could end the new tournament at once.
    RecountSteps();
    RaiseChange(true);
    SendAnalytics("event_start");
}

void TournamentsModel::Finish(DateTime now)
{
    _data.EndTime = now;
    _data.Active = false;
    // The items, claims and reached steps stay untouched here, because GetFinishRewards still
    // needs them.
    _data.NotFinished = true;
    RaiseChange(true);
    _needAddPush = true;
}

TimeSpan TournamentsModel::TimeLeft() const
{
    const DateTime now = _timeService.UtcNow();
    if (_data.Active) {
        return _data.StartTime.AddHours(_config.LengthHours) - now;
    }
    // Before any tournament has ended, the wait runs from the activation. Afterwards it runs from
    // the last end.
    const DateTime nextStart = _data.EndTime == DateTime{} ? _data.ActivateTime.AddHours(_config.StartHours)
                                                           : _data.EndTime.AddHours(_config.NexthHours);
    return nextStart - now;
}

void TournamentsModel::UpdateCountdown()
{
    if (!_data.Active && !_data.TournamentsActivated) {
        return;
    }
    _lastTime = TimeLeft();
    TimeUpdated.Raise(_lastTime);
    // The exchange allows one push for each request. The hours until the next start come from the
    // countdown just computed, so that must be refreshed first.
    if (!_data.Active && std::exchange(_needAddPush, false)) {
        _notifications.Push(NotificationType::EventStart, static_cast<float>(_lastTime.TotalHours()), false);
    }
}

// Asks for the start notification again during a wait. The next countdown update sends it, with
// the time then left.
void TournamentsModel::OnNotificationsRecreated()
{
    if (_initialized && !_data.Active) {
        _needAddPush = true;
    }
}

int TournamentsModel::GetItemId() const
{
    // A saved index may be -1 or lie past a shortened list; the first kind then stands in.
    const bool isInside = _data.ItemIndex >= 0 && _data.ItemIndex < std::ssize(_config.ItemIds);
    return _config.ItemIds.at(isInside ? _data.ItemIndex : 0);
}

int TournamentsModel::GetOrderDefaultItemsCount() const
{
    return Random::Range(_config.MinItems, _config.MaxItems + 1);
}

int TournamentsModel::GetAvailableItemsCount() const
{
    // Until the start page has been shown, levels get no event items.
    if (!_data.Active || !_data.FirstOpened || AllComplete()) {
        return 0;
    }
    const int count = GetOrderDefaultItemsCount();
    if (_completeStepCount < StepCount() - 1) {
        return count;
    }
    // On the last step, no more is placed than the ladder still needs. If that step needs 10 and 8
    // are found, a draw of 5 becomes 2.
    return std::min(count, _config.RewardConfigs.back().ItemsCount - _completeStepCountRemainder);
}

void TournamentsModel::CollectItem(int count, const std::string& searchId)
{
    _data.ItemsCollect += count;
    // The recount comes before the events, so they report the step just reached.
    if (RecountSteps()) {
        SendAnalytics("event_level_up", {}, true);
    }
    RaiseChange(false);
    SendAnalytics("event_item_find", {{"search_id", searchId}}, true);
}

// Walks the ladder from the first step whose normal reward is unclaimed, because claiming has
// already taken the earlier steps' items off the total. With steps of 5, 10 and 20 and 18 items,
// nothing claimed, 18 leaves 13, then 3, so two steps are reached with remainder 3. After the
// first claim it starts at step 1 with 13 items and gets the same result. Returns true when the
// number of reached steps has risen.
bool TournamentsModel::RecountSteps()
{
    int step = _data.CollectedRewardChainId;
    int items = _data.ItemsCollect;
    int itemsOfLastStep = 0;
    for (; step < StepCount() && items >= _config.RewardConfigs[step].ItemsCount; ++step) {
        itemsOfLastStep = items;
        items -= _config.RewardConfigs[step].ItemsCount;
    }
    // Once the ladder is complete, the remainder is what was available for the last step, so its
    // bar stays full. With the same steps and 36 items, that is 21 and not the 1 left over.
    _completeStepCountRemainder = step < StepCount() ? items : itemsOfLastStep;
    return step > std::exchange(_completeStepCount, step);
}

int TournamentsModel::GetCompleteStepCount(int& remainder) const
{
    remainder = _completeStepCountRemainder;
    return _completeStepCount;
}

int TournamentsModel::GetNextRewardCount(CurrencyDataType& rewardType) const
{
    // With all steps reached, the last one keeps being shown.
    const TournamentRewardConfig& step = _config.RewardConfigs.at(std::min(_completeStepCount, StepCount() - 1));
    rewardType = step.PremiumRewardType;
    return step.ItemsCount;
}

bool TournamentsModel::CollectReward(int rewardId, bool isVip)
{
    // A reference into the saved record, so the increment below advances the right row.
    int& claimed = isVip ? _data.CollectedVipRewardChainId : _data.CollectedRewardChainId;
    // Claims go strictly in order: with two claimed, only reward 3 is accepted. This also refuses
    // a second claim of the same reward.
    if (rewardId != claimed + 1 || rewardId > StepCount()) {
        return false;
    }
    const TournamentRewardConfig& step = _config.RewardConfigs[claimed];
    const ShopPurchaseData reward = RewardOf(step, isVip);
    PayReward(_playerInfo, reward, isVip ? "tournament_premium_reward" : "tournament_reward", std::to_string(rewardId));
    ++claimed;
    if (!isVip) {
        // Only the normal row takes items off, because RecountSteps starts from that row's count.
        // Doing it for the premium row too would charge a step twice.
        _data.ItemsCollect -= step.ItemsCount;
    }
    SendAnalytics("event_reward_get", {{"reward_level", rewardId},
                                       {"reward_id", fmt::format("{}+{}", reward.DataType, reward.Count)},
                                       {"is_premium", isVip}});
    RecountSteps();
    RaiseChange(true);
    return true;
}

int TournamentsModel::UntakenRewardsCount() const
{
    // Adds up both rows: with 3 steps reached, 2 normal and 1 premium claimed, the result is 1 + 2
    // = 3.
    return (_completeStepCount - _data.CollectedRewardChainId) + (_completeStepCount - _data.CollectedVipRewardChainId);
}

bool TournamentsModel::AllRewardsTaken() const
{
    return std::min(_data.CollectedRewardChainId, _data.CollectedVipRewardChainId) >= _completeStepCount;
}

std::vector<ShopPurchaseData> TournamentsModel::GetFinishRewards()
{
    std::vector<ShopPurchaseData> rewards;
    // If the ladder was shortened after the save, the claimed count, and so the reached count, can
    // exceed it. The cap keeps the loop inside the configured steps.
    const int reached = std::min(_completeStepCount, StepCount());
    for (const bool isVip : {false, true}) {
        for (int step = isVip ? _data.CollectedVipRewardChainId : _data.CollectedRewardChainId; step < reached;
             ++step) {
            Merge(rewards, RewardOf(_config.RewardConfigs[step], isVip));
        }
    }
    // Paying after the merge gives one payment for each kind, matching the returned lines.
    for (const ShopPurchaseData& reward : rewards) {
        PayReward(_playerInfo, reward, "tournament_finish_reward", "");
    }
    // Sent before the steps are cleared, so that it still carries the level reached.
    SendAnalytics("event_complete", {{"collected_reward_count", rewards.size()}}, true);

    _data.NotFinished = false;
    _completeStepCount = 0;
    _completeStepCountRemainder = 0;
    RaiseChange(true);
    CheckTime();
    return rewards;
}

void TournamentsModel::SendAnalytics(const std::string& eventId, const AnalyticsParameters& addParameters,
                                     bool eventlevel)
{
    AnalyticsParameters parameters{{"event_num", _data.CurrentTournamentId}, {"item_id", GetItemId()}};
    if (eventlevel) {
        // The number of reached steps, as of the last recount.
        parameters.Set("event_level", _completeStepCount);
    }
    _analytics.SendMobileEvent(eventId, parameters.SetAll(addParameters));
}

void TournamentsModel::AddTestDay()
{
    // Takes 24 hours off the time left; the next check may then finish the tournament.
    _data.StartTime = _data.StartTime.AddDays(-1);
    RaiseChange(false);
}

void TournamentsModel::AddEndTestDay()
{
    if (_data.EndTime == DateTime{}) {
        _playerInfo.TestDecreaseStartTime();
        return;
    }
    _data.EndTime = _data.EndTime.AddDays(-1);
    RaiseChange(false);
}

// Every change asks for a save. The flag goes to InfoChanged alone, where it separates phase
// changes and claims from found items.
void TournamentsModel::RaiseChange(bool important)
{
    Changed.Raise(true);
    InfoChanged.Raise(important);
}

}  // namespace tuckaway
