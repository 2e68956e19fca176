/*
 * Turns completed orders into progress on the characters' cards and pays out the thresholds that
 * are claimed. Counting begins when the orders model reports that it is initialised: `Start` then
 * creates the missing cards and subscribes to the order events. Cards made during play come from
 * `EnsureRecord`, which leaves it to its callers to raise `Changed`. Loading replaces the cards
 * without raising it.
 */
#include "game/Progression/Diary/DiaryModel.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/Configs/DiaryConfig.h"
#include "game/Core/SaveChecks.h"
#include "game/Infrastructure/Analytics/AnalyticsService.h"
#include "game/Progression/Orders/OrdersModel.h"
#include "game/Progression/PayReward.h"
#include "game/Progression/SpecialOrder/SpecialOrderModel.h"

#include <algorithm>
#include <set>

namespace tuckaway {
namespace {

// `GetCharacterDiaryData` returns the first match, so a second card for the same character would
// never be counted or claimed.
void Check(const DiaryData& data)
{
    std::set<CharacterId> characters;
    for (const auto& record : data.Datas) {
        RequireInSave(characters.insert(record->CharacterId).second, "CharacterId", "occurs twice");
    }
}

}  // namespace

DiaryModel::DiaryModel(DiaryConfig& config, PlayerInfo& playerInfo, OrdersModel& ordersModel,
                       SpecialOrderModel& specialOrderModel, AnalyticsService& analytics)
    : _config(config), _playerInfo(playerInfo), _ordersModel(ordersModel), _specialOrderModel(specialOrderModel),
      _analytics(analytics)
{
    // The other events wait for `Start`, so an order completed before initialisation is not
    // counted here.
    _ordersModel.OnInitialized.Subscribe(this, &DiaryModel::Start);
    Log::Info("DIARY INIT");
}

void DiaryModel::SetFromSave(DiaryData data)
{
    // Runs before any card is touched, so a throw leaves `_data` as it was.
    Check(data);
    // The thresholds may have changed since the save was written.
    for (const auto& record : data.Datas) {
        // Suppose 5 was claimed last and the next threshold was 10. If the config now has 8 after
        // 5, the card moves to 8.
        record->NextTakenRewardsForOrdersCount =
            GetNextReward(record->CharacterId, record->LastTakenRewardsForOrdersCount);
    }
    _data = std::move(data);
    Log::Info("DIARY SAVE {} {}", "DiaryData", _data.Datas.size());
}

void DiaryModel::Dispose()
{
    _ordersModel.OnInitialized.Unsubscribe(this);
    _ordersModel.OrderCompleted.Unsubscribe(this);
    _ordersModel.OrderAdded.Unsubscribe(this);
    _specialOrderModel.Completed.Unsubscribe(this);
    _specialOrderModel.Activated.Unsubscribe(this);
}

void DiaryModel::Start()
{
    UpdateMembers();
    _ordersModel.OrderCompleted.Subscribe(this, [this](int, CharacterId characterId) { CountOrder(characterId); });
    _ordersModel.OrderAdded.Subscribe(this, &DiaryModel::UpdateMembers);
    _specialOrderModel.Completed.Subscribe(this, [this] { CountOrder(CharacterId::Mayor); });
    _specialOrderModel.Activated.Subscribe(this, &DiaryModel::OnSpecialOrderActivated);
}

void DiaryModel::UpdateMembers()
{
    // A reference, so the inserts below change the orders model's own set. Characters with a saved
    // card become available, and available characters then get a card.
    OrderedSet<CharacterId>& available = _ordersModel.GetAvailableCharacters();
    if (_specialOrderModel.Available()) {
        available.insert(CharacterId::Mayor);
    }
    for (const auto& record : _data.Datas) {
        available.insert(record->CharacterId);
    }
    bool added = false;
    for (const CharacterId characterId : available) {
        // `|=` does not short-circuit, so every character is handled and a single `Changed` covers
        // all the new cards.
        added |= EnsureRecord(characterId);
    }
    if (added) {
        Changed.Raise(true);
    }
}

void DiaryModel::OnSpecialOrderActivated()
{
    if (!_ordersModel.GetAvailableCharacters().contains(CharacterId::Mayor)) {
        UpdateMembers();
    }
}

void DiaryModel::CountOrder(CharacterId characterId)
{
    // Must come first: it guarantees that the lookup on the next line is not null. A new card
    // starts at 0 and then receives this order.
    EnsureRecord(characterId);
    AddToCount(GetCharacterDiaryData(characterId)->CompleteOrdersCount, 1);
    _ordersModel.GetAvailableCharacters().insert(characterId);
    Changed.Raise(true);
}

bool DiaryModel::EnsureRecord(CharacterId characterId)
{
    if (GetCharacterDiaryData(characterId)) {
        return false;
    }
    // Nothing is claimed yet, so the next threshold is the one that follows 0.
    _data.Datas.push_back(std::make_shared<CharacterDiaryData>(CharacterDiaryData{
        .CharacterId = characterId, .IsNew = true, .NextTakenRewardsForOrdersCount = GetNextReward(characterId, 0)}));
    return true;
}

bool DiaryModel::IsNewContent() const
{
    return std::ranges::any_of(_data.Datas, &CharacterDiaryData::IsClaimable);
}

bool DiaryModel::IsNewContent(CharacterId& characterId) const
{
    const bool isNewContent = IsNewContent();
    // `front()` is reached only when some card is claimable, so the list is not empty.
    characterId = isNewContent ? _data.Datas.front()->CharacterId : CharacterId::Hero;
    return isNewContent;
}

void DiaryModel::NeedClearNewContent()
{
    bool cleared = false;
    for (const auto& record : _data.Datas) {
        // `exchange` yields the old flag, so `Changed` is raised only if some card was still new.
        cleared |= std::exchange(record->IsNew, false);
    }
    if (cleared) {
        Changed.Raise(true);
    }
}

bool DiaryModel::CharacterIsAvailable(CharacterId characterId) const
{
    const bool available = _ordersModel.GetAvailableCharacters().contains(characterId);
    Log::Info("CHECK DIARY AVA {} {}", characterId, available);
    return available;
}

std::shared_ptr<CharacterDiaryData> DiaryModel::GetCharacterDiaryData(CharacterId characterId) const
{
    const auto found = std::ranges::find(_data.Datas, characterId, &CharacterDiaryData::CharacterId);
    return found != _data.Datas.end() ? *found : nullptr;
}

int DiaryModel::GetNextReward(CharacterId characterId, int taken) const
{
    return _config.NextRewardForPersonage(characterId, taken);
}

bool DiaryModel::OnClaimReward(CharacterId characterId)
{
    const auto record = GetCharacterDiaryData(characterId);
    if (!record || !record->HasRewardsLeft()) {
        return false;
    }
    // Kept as a copy, because the card's field is overwritten before the analytics event needs the
    // claimed value.
    const int threshold = record->NextTakenRewardsForOrdersCount;
    const DiaryCharacterRewardConfig* config = _config.GetRewardConfigByCharacterAndCount(characterId, threshold);
    if (!config) {
        return false;
    }
    const ShopPurchaseData reward{config->Reward, config->Count};
    // Paid before the card is updated, so a failed payment leaves the threshold unclaimed.
    if (!PayReward(_playerInfo, reward, "diary", ToString(characterId))) {
        Log::Error("DIARY REWARD TYPE {} NOT VALID", reward.DataType);
        return false;
    }
    // With thresholds 5 and 10, claiming 5 turns last 0, next 5 into 5 and 10. Claiming 10 makes
    // both 10, and `HasRewardsLeft` becomes false. The events follow, so listeners see the updated
    // card.
    record->LastTakenRewardsForOrdersCount = threshold;
    record->NextTakenRewardsForOrdersCount = GetNextReward(characterId, threshold);
    RewardTaken.Raise(characterId, reward);
    Changed.Raise(true);
    _analytics.SendMobileEvent(
        "dairy_claim", {{"character_id", static_cast<int>(characterId)},
                        {"progress_level", _config.GetRewardConfigProgressByCharacterAndCount(characterId, threshold)},
                        {"reward", fmt::format("{}_{}", ToLower(ToString(reward.DataType)), reward.Count)}});
    return true;
}

}  // namespace tuckaway
