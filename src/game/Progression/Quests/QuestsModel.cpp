/*
 * Runs the drive quests from handing them out to paying them. Once the orders and the clock are
 * both ready, `TryStart` calls `Prepare`, which adds records for newly available characters and
 * fills the free slots; it runs again when an order completes, the player level changes or a quest
 * is paid. An attempt holds the character's saved record in `_currentQuest` through a shared
 * pointer, so finds land directly in the save data. Meanwhile `RunWaits` ends the waits whose time
 * is up. `Changed` asks for a save, and `ImportantChanged` tells the cards to refresh.
 */
#include "game/Progression/Quests/QuestsModel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "game/Configs/CharactersConfig.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/PlayerConfigTown.h"
#include "game/Configs/QuestsConfig.h"
#include "game/Core/CurrencyHelper.h"
#include "game/Core/SaveChecks.h"
#include "game/Infrastructure/Analytics/AnalyticsService.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Infrastructure/TimeService/TimeService.h"
#include "game/Progression/Orders/OrdersModel.h"

#include <algorithm>
#include <limits>

namespace tuckaway {
namespace {

constexpr int FeatureItemId = -2;
constexpr int TrackSubLevel = -1;
constexpr int AdvertSkipMinutes = 60;

/// A saved date can be so far off that the minutes to it, or their price, do not fit.
int TruncateToInt(double value)
{
    // The clamp has to come first, because casting a double outside the range of `int` is
    // undefined. The cast drops the fraction: 1.9 becomes 1, and -0.5 becomes 0.
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void EndWaits(CharacterQuestData& quest)
{
    quest.InDelay = false;
    quest.InWaitNextTry = false;
}

// `Hero` is reported without a `person_id`. The level is read from the record at the time of the
// call, so events about a finished quest must be built before its level is raised.
AnalyticsParameters PersonParameters(const CharacterQuestData& quest)
{
    AnalyticsParameters parameters;
    if (quest.CharacterId != CharacterId::Hero) {
        parameters.Set("person_id", static_cast<int>(quest.CharacterId));
    }
    return parameters.Set("person_level", quest.Level);
}

AnalyticsParameters AttemptParameters(const CharacterQuestData& quest)
{
    AnalyticsParameters parameters = PersonParameters(quest);
    if (quest.LevelId != LevelId::None) {
        parameters.Set("location_id", static_cast<int>(quest.LevelId));
    }
    return parameters.Set("sequence_id", quest.LevelTryCount);
}

// `Find` stops at the first match, so a second record of the same character would never be reached
// by it. `insert` answers false in `second` for a repeated id, which refuses the save.
void Check(const QuestsData& data)
{
    std::set<CharacterId> characters;
    for (const auto& quest : data.CharactersDatas) {
        RequireInSave(characters.insert(quest->CharacterId).second, "CharacterId", "occurs twice");
    }
}

/// An active quest that cannot be played on, as after the table dropped its level, is ended alone: the character keeps
/// the level reached, and the block the feature and the other quests.
void EndUnplayableQuests(QuestsData& data, const QuestsConfig& config)
{
    for (const auto& quest : data.CharactersDatas) {
        if (quest->Active && (quest->LevelId == LevelId::None || !config.HasConfig(quest->CharacterId, quest->Level))) {
            Log::Error("The saved drive quest of character {} at level {} cannot be played; it is ended",
                       quest->CharacterId, quest->Level);
            // Once inactive, the record is a candidate for a slot again. `CreateQuest` then sets
            // its place, counts and waits anew, provided that the table has an entry for its
            // level.
            quest->Active = false;
            quest->LevelId = LevelId::None;
            quest->CollectedCount = 0;
            EndWaits(*quest);
        }
    }
}

}  // namespace

// The orders and the clock can become ready in either order, so both events lead to `TryStart`,
// and the later one gets through. `OrderCompleted` is subscribed only there.
QuestsModel::QuestsModel(GameConfiguration& gameConfiguration, QuestsConfig& questsConfig,
                         PlayerConfigTown& playerConfig, CharactersConfig& charactersConfig, PlayerInfo& playerInfo,
                         OrdersModel& ordersModel, TimeService& timeService, IAdsSystem& adsSystem,
                         AnalyticsService& analytics)
    : _gameConfiguration(gameConfiguration), _questsConfig(questsConfig), _playerConfig(playerConfig),
      _charactersConfig(charactersConfig), _playerInfo(playerInfo), _ordersModel(ordersModel),
      _timeService(timeService), _analytics(analytics), _clockCheck(timeService, adsSystem),
      _skipAd(adsSystem, AdsType::QuestTimeSkip)
{
    _ordersModel.OnInitialized.Subscribe(this, &QuestsModel::OnOrdersModelInitialized);
    _playerInfo.PlayerLevelChanged.Subscribe(this, &QuestsModel::Prepare);
    _timeService.OnInitialized.Subscribe(this, &QuestsModel::TryStart);
}

// `data` is a copy, and `Check` runs before `_data` is touched, so a refused block leaves the
// model as it was. The saved teaser is dropped and chosen again, since `UpdateTeaser` keeps one
// that is already set.
void QuestsModel::SetFromSave(QuestsData data)
{
    Check(data);
    EndUnplayableQuests(data, _questsConfig);
    _data = std::move(data);
    _data.TeaserCharacterId = CharacterId::Hero;
    UpdateTeaser();
}

void QuestsModel::Dispose()
{
    _ordersModel.OrderCompleted.Unsubscribe(this);
    _playerInfo.PlayerLevelChanged.Unsubscribe(this);
    _timeService.OnInitialized.Unsubscribe(this);
}

bool QuestsModel::IsUnlocked() const
{
    return _playerInfo.CurrentPlayerLevel() >= _gameConfiguration.QuestsStartlevel() ||
           _ordersModel.MigratedQuestsUnlocked();
}

bool QuestsModel::Bought() const
{
    return _data.Bought || _ordersModel.MigratedQuestsUnlocked();
}

bool QuestsModel::Buy()
{
    // The order of the tests matters: coins are taken only if the feature is not owned yet, and a
    // failed payment leaves everything unchanged.
    if (Bought() || !_playerInfo.TakeCoins(_gameConfiguration.QuestFeaturePrice(), FeatureItemId)) {
        return false;
    }
    _data.Bought = true;
    Changed.Raise(true);
    return true;
}

void QuestsModel::OnShow()
{
    if (_data.Shown) {
        return;
    }
    _data.Shown = true;
    Changed.Raise(true);
    _analytics.SendMobileEvent("quest_unlock");
}

std::vector<std::shared_ptr<CharacterQuestData>> QuestsModel::GetActiveCharacterQuestDatas() const
{
    // The vector is a copy, so erasing from it leaves the model's list alone. The records
    // themselves are shared, and a change to one is a change to the saved state.
    auto quests = _data.CharactersDatas;
    std::erase_if(quests, [](const auto& quest) { return !quest->Active; });
    return quests;
}

int QuestsModel::GetActiveQuestsCount() const
{
    if (!_active || _playerInfo.CurrentPlayerLevel() < _gameConfiguration.QuestsStartlevel()) {
        return 0;
    }
    // A claimable quest counts even while it waits: starting an attempt sets `InWaitNextTry`, and
    // the flag can still be set when the last item has been found.
    return static_cast<int>(std::ranges::count_if(_data.CharactersDatas, [](const auto& quest) {
        return quest->Active && (!quest->IsWaiting() || quest->IsClaimable());
    }));
}

void QuestsModel::OnOrdersModelInitialized()
{
    _ordersModel.OnInitialized.Unsubscribe(this);
    _ordersModelInitialized = true;
    TryStart();
}

void QuestsModel::TryStart()
{
    // `_active` keeps a repeated event from subscribing twice and from starting a second wait
    // loop.
    if (_active || !_ordersModelInitialized || !_timeService.Initialized()) {
        return;
    }
    _ordersModel.OrderCompleted.Subscribe(this, &QuestsModel::Prepare);
    Prepare();
    _active = true;
    RunWaits();
}

// Records are added before the slots are filled, so that a character who has just become available
// can get a quest in the same pass. The `Mayor` never gets a record here.
void QuestsModel::Prepare()
{
    bool added = false;
    for (const CharacterId characterId : _ordersModel.GetAvailableCharacters()) {
        if (characterId == CharacterId::Mayor || Find(characterId)) {
            continue;
        }
        const QuestRewardConfig* first = _questsConfig.GetConfig(characterId, 1);
        _data.CharactersDatas.push_back(std::make_shared<CharacterQuestData>(
            CharacterQuestData{.CharacterId = characterId, .NeedCount = first ? first->ItemsCount : 0}));
        added = true;
    }
    // `FillSlots` stands on the left because it must run in any case; with `added` first, a new
    // character would short-circuit it.
    if (FillSlots() || added) {
        RaiseImportantChange();
    }
}

bool QuestsModel::FillSlots()
{
    const int playerLevel = _ordersModel.GetPlayerLevel();
    std::set<LevelId> activePlaces;
    for (const auto& quest : GetActiveCharacterQuestDatas()) {
        activePlaces.insert(quest->LevelId);
    }
    // One slot opens at the start level and one more with each level after it, up to the maximum.
    // With a start level of 5 and a maximum of 3, level 6 gives min(3, 2) = 2 slots. Below the
    // start level the result is zero or less, and nothing is filled.
    const int slots =
        std::min(_gameConfiguration.QuestsMaxCount(), playerLevel - _gameConfiguration.QuestsStartlevel() + 1);
    int freeSlots = slots - static_cast<int>(activePlaces.size());
    if (freeSlots <= 0) {
        return false;
    }

    // This has to precede the filling, because `NextCandidate` prefers the teaser character over
    // the others.
    const bool teaserChanged = UpdateTeaser();
    std::set<LevelId> freePlaces;
    for (const LevelId place : _playerConfig.GetLevelIdsByPLayerLevel(playerLevel)) {
        if (!activePlaces.contains(place)) {
            freePlaces.insert(place);
        }
    }
    // With no more rounds than free places, `NextPlace` is never called with an empty set, where
    // taking the first element would be undefined.
    freeSlots = std::min(freeSlots, static_cast<int>(freePlaces.size()));
    for (int filled = 0; filled < freeSlots; ++filled) {
        const LevelId place = NextPlace(freePlaces);
        freePlaces.erase(place);
        CreateQuest(place);
    }
    return teaserChanged || freeSlots > 0;
}

LevelId QuestsModel::NextPlace(const std::set<LevelId>& freePlaces)
{
    LevelId& cursor = _data.LastStartedPlace;
    if (cursor == LevelId::None) {
        cursor = LevelId::Park;
    } else {
        // Takes the next free place after the cursor and wraps around at the end. With places 2
        // and 5 free, a cursor at 3 moves to 5, and a cursor at 5 goes back to 2. The cursor is
        // saved, so the rotation goes on after a reload.
        const auto next = freePlaces.upper_bound(cursor);
        cursor = next != freePlaces.end() ? *next : *freePlaces.begin();
    }
    return cursor;
}

// `Hero` stands for "no teaser", and a teaser once set stays until `CreateQuest` or a load clears
// it. A character with an active quest is not announced. True only when a new teaser was set.
bool QuestsModel::UpdateTeaser()
{
    const int playerLevel = _ordersModel.GetPlayerLevel();
    if (_data.TeaserCharacterId != CharacterId::Hero || playerLevel < _gameConfiguration.QuestsStartlevel()) {
        return false;
    }
    const CharacterId next = _playerConfig.GetNextCharacterId(playerLevel);
    const auto quest = Find(next);
    if (next == CharacterId::Hero || (quest && quest->Active)) {
        return false;
    }
    _data.TeaserCharacterId = next;
    return true;
}

CharacterQuestData* QuestsModel::NextCandidate() const
{
    // The teaser card promised this character, who has a record only after moving in.
    if (const auto teaser = Find(_data.TeaserCharacterId); teaser && teaser->CharacterId != CharacterId::Hero) {
        return teaser.get();
    }
    CharacterQuestData* lowest = nullptr;
    for (const auto& quest : _data.CharactersDatas) {
        // The strict comparison lets the earlier record win a tie: of inactive quests at levels 3,
        // 2 and 2, the second is taken.
        if (!quest->Active && (!lowest || quest->Level < lowest->Level)) {
            lowest = quest.get();
        }
    }
    return lowest;
}

void QuestsModel::CreateQuest(LevelId place)
{
    CharacterQuestData* quest = NextCandidate();
    if (!quest || !_questsConfig.HasConfig(quest->CharacterId, quest->Level)) {
        return;
    }
    Log::Info("CREATE NEW QUEST {} {}", place, quest->CharacterId);
    quest->LevelId = place;
    quest->CollectedCount = 0;
    quest->Active = true;
    quest->NeedCount = _questsConfig.GetConfig(quest->CharacterId, quest->Level)->ItemsCount;
    EndWaits(*quest);

    // The insertion stands outside the condition so that the place is remembered for level 1
    // quests too. A delay applies only when the place was used before and the quest is past level
    // 1, so a character's first quest can be played at once.
    const bool isNewPlace = _data.UsedPlaces.insert(place);
    if (!isNewPlace && quest->Level != 1) {
        quest->InDelay = true;
        quest->DelayStartTime = _timeService.UtcNow();
    }
    // The teaser must be cleared, or `UpdateTeaser` would return early. The quest is already
    // active here, so the same character is not announced again.
    _data.TeaserCharacterId = CharacterId::Hero;
    UpdateTeaser();
}

bool QuestsModel::StartLocationQuest(CharacterId characterId)
{
    const auto quest = Find(characterId);
    if (!quest) {
        return false;
    }
    _currentQuest = std::make_shared<QuestData>(QuestData{DrawRequests(*quest), quest});
    // Needs `_currentQuest` to be set, and must precede the `quest_start` event: it counts the
    // attempt, and the event reports that count as `sequence_id`.
    CheckCurrentQuest(true);
    QuestStarted.Raise();
    _playerInfo.SetCurrentGameLevel(quest->LevelId, TrackSubLevel, LevelType::Quest);
    _analytics.SendMobileEvent("quest_start", AttemptParameters(*quest));
    return true;
}

std::vector<ItemRequest> QuestsModel::DrawRequests(const CharacterQuestData& quest) const
{
    const std::vector<int>& countByLevel = _gameConfiguration.QuestsItemsOnField();
    // Levels beyond the table use its last entry: with counts {3, 4, 6}, level 2 reads index 1 and
    // gets 4, while level 5 reads index 2 and gets 6. An empty table makes `at` throw.
    const int count = countByLevel.at(std::min<std::size_t>(quest.Level, countByLevel.size()) - 1);
    const int lastItemId = _charactersConfig.GetCharacterItemsCount(quest.CharacterId);

    std::vector<ItemRequest> requests;
    for (int drawn = 0; drawn < count; ++drawn) {
        const int itemId = Random::Range(1, lastItemId + 1);
        // Repeated draws are merged, so each item has one request and the needs add up to `count`.
        // Drawing 4, 7, 4 gives item 4 with a need of 2 and item 7 with a need of 1.
        if (const auto request = std::ranges::find(requests, itemId, &ItemRequest::ItemId); request != requests.end()) {
            ++request->NeedCount;
        } else {
            requests.push_back({.ItemId = itemId, .CharacterId = quest.CharacterId, .NeedCount = 1});
        }
    }
    return requests;
}

// The equality makes the answer true only on reaching the need: with a need of 10, the tenth find
// answers true and an eleventh false.
bool QuestsModel::AddCounter()
{
    if (!_currentQuest) {
        return false;
    }
    CharacterQuestData& quest = *_currentQuest->CharacterQuestData;
    AddToCount(quest.CollectedCount, 1);
    Changed.Raise(true);
    return quest.CollectedCount == quest.NeedCount;
}

void QuestsModel::CheckCurrentQuest(bool start)
{
    if (!_active || !_currentQuest) {
        return;
    }
    CharacterQuestData& quest = *_currentQuest->CharacterQuestData;
    if (quest.CollectedCount <= quest.NeedCount) {
        quest.InWaitNextTry = true;
        quest.DelayStartNextTry = _timeService.UtcNow();
        // Only the start counts the attempt; the call at its end would count it a second time.
        if (start) {
            AddToCount(quest.LevelTryCount, 1);
        }
        _analytics.SendMobileEvent("quest_finish", AttemptParameters(quest).Set("complete", false));
        Changed.Raise(true);
        if (!start) {
            ImportantChanged.Raise();
        }
    }
    // The attempt stays current after the call at the start. The call at the end drops it, and
    // from then on the `CurrentQuest...` getters throw.
    if (!start) {
        _currentQuest = nullptr;
    }
}

void QuestsModel::CheatAddCounters()
{
    if (_currentQuest) {
        CharacterQuestData& quest = *_currentQuest->CharacterQuestData;
        Log::Info("CheatAddCounters {}", quest.CharacterId);
        quest.CollectedCount = quest.NeedCount;
    }
}

// Neither `Active` nor `IsClaimable` is tested here, so the caller must offer only a quest that is
// ready to be paid.
const QuestRewardConfig* QuestsModel::EndQuest(CharacterId characterId)
{
    const auto quest = Find(characterId);
    const QuestRewardConfig* config = quest ? _questsConfig.GetConfig(characterId, quest->Level) : nullptr;
    if (!config) {
        return nullptr;
    }
    // Reward and events come before the record is changed: a quest finished at level 3 is reported
    // with level 3 and its number of attempts, and only then moves to level 4.
    _playerInfo.AddReward(config->Reward, config->Count, "quest", "quest_reward");
    _analytics.SendMobileEvent("quest_finish", AttemptParameters(*quest).Set("complete", true));
    const std::string reward = fmt::format("{}_{}", CurrencyHelper::ConvertToString(config->Reward), config->Count);
    _analytics.SendMobileEvent("quest_reward_get", PersonParameters(*quest).Set("quest_reward_get", reward));

    quest->Active = false;
    quest->LevelTryCount = 0;
    ++quest->Level;
    RaiseImportantChange();
    // The paid quest no longer holds its place, so this pass can give the slot away at once.
    Prepare();
    return config;
}

std::shared_ptr<std::vector<ItemRequest>> QuestsModel::CurrentQuestRequests() const
{
    if (!_currentQuest) {
        return nullptr;
    }
    // The pointer leads to `Requests` but shares ownership of the whole `QuestData`, so a level
    // that holds it can go on using the list after `_currentQuest` is cleared.
    return {_currentQuest, &_currentQuest->Requests};
}

Task<> QuestsModel::RunWaits()
{
    while (true) {
        const DateTime now = _timeService.UtcNow();
        bool anyEnded = false;
        for (const auto& quest : _data.CharactersDatas) {
            // `|=` does not short-circuit, so the remaining quests are still checked after one
            // wait has ended. The event is raised after the loop, where a listener that adds
            // records cannot invalidate the iteration.
            anyEnded |= quest->Active && EndElapsedWait(*quest, now);
        }
        if (anyEnded) {
            RaiseImportantChange();
        }
        co_await Delay(1);
    }
}

// Ends at most one wait per call, with the delay of a new quest first; if both flags are set, the
// retry wait is left to a later round. With a delay of 30 minutes begun at 12:00, the answer is
// true from 12:30 on.
bool QuestsModel::EndElapsedWait(CharacterQuestData& quest, DateTime now) const
{
    if (quest.InDelay && now >= quest.DelayStartTime.AddMinutes(_gameConfiguration.QuestsNextDelay())) {
        quest.InDelay = false;
        return true;
    }
    if (quest.InWaitNextTry && now >= quest.DelayStartNextTry.AddMinutes(_gameConfiguration.QuestsRetryDelay())) {
        quest.InWaitNextTry = false;
        return true;
    }
    return false;
}

// Looks at `InDelay` first, as `EndElapsedWait` does, so the time shown belongs to the wait that
// ends next. Without any wait the result has no meaning.
TimeSpan QuestsModel::GetWaitLeft(const CharacterQuestData& quest) const
{
    const DateTime end = quest.InDelay ? quest.DelayStartTime.AddMinutes(_gameConfiguration.QuestsNextDelay())
                                       : quest.DelayStartNextTry.AddMinutes(_gameConfiguration.QuestsRetryDelay());
    return end - _timeService.UtcNow();
}

int QuestsModel::GetMinutesLeft(const CharacterQuestData& quest) const
{
    return TruncateToInt(GetWaitLeft(quest).TotalMinutes());
}

int QuestsModel::GetSkipPrice(const CharacterQuestData& quest) const
{
    // At least 1, to avoid dividing by zero. The division drops the remainder, and at least one
    // unit is charged: at 10 minutes per unit and a price of 5, 45 minutes cost 4 * 5 = 20 and 7
    // minutes cost 5. `units` is a double so that the product cannot overflow before it is
    // clamped.
    const int minutesPerUnit = std::max(1, _gameConfiguration.QuestsSkipPriceTime());
    const double units = std::max(1, GetMinutesLeft(quest) / minutesPerUnit);
    return TruncateToInt(units * _gameConfiguration.QuestsSkipPrice());
}

// For gems, true means that the wait is over. For an advert it only means that one was requested;
// the wait is shortened later, in the callback, which looks the quest up again by its id.
bool QuestsModel::TrySkip(CharacterId characterId, bool ads)
{
    if (!ads) {
        return SkipForGems(characterId);
    }
    if (!_gameConfiguration.QuestsSkipReward()) {
        return false;
    }
    _skipAd.Show([this, characterId](bool rewarded) {
        if (rewarded) {
            SkipForAdvert(characterId);
        }
    });
    return true;
}

bool QuestsModel::SkipForGems(CharacterId characterId)
{
    const auto quest = Find(characterId);
    if (!quest || !quest->IsWaiting()) {
        return false;
    }
    const int minutesLeft = GetMinutesLeft(*quest);
    if (!_playerInfo.TakeGems(GetSkipPrice(*quest), "quest", "skip_time")) {
        NoEnoughtCurrency.Raise(CurrencyType::Gems);
        return false;
    }
    // Sent before the waits are ended, because the event reads `InDelay` to tell a new quest from
    // a retry. The minutes were likewise measured while the wait was running.
    SendSkipEvent(*quest, "crystals", minutesLeft);
    EndWaits(*quest);
    RaiseImportantChange();
    return true;
}

void QuestsModel::SkipForAdvert(CharacterId characterId)
{
    // The wait can run out while the advert plays.
    if (const auto quest = Find(characterId); quest && quest->IsWaiting()) {
        const int minutesLeft = GetMinutesLeft(*quest);
        SendSkipEvent(*quest, "rewarded", std::min(minutesLeft, AdvertSkipMinutes));
        // A longer wait is shortened by moving its start back: with 90 minutes left, 60 are
        // reported and 30 remain. With 25 left, 25 are reported and the wait ends.
        if (minutesLeft > AdvertSkipMinutes) {
            DateTime& start = quest->InDelay ? quest->DelayStartTime : quest->DelayStartNextTry;
            start = start.AddMinutes(-AdvertSkipMinutes);
        } else {
            EndWaits(*quest);
        }
    }
    RaiseImportantChange();
}

void QuestsModel::SendSkipEvent(const CharacterQuestData& quest, std::string_view mean, int minutes)
{
    _analytics.SendMobileEvent("quest_skip_time",
                               {{"new_quest", quest.InDelay}, {"mean", mean}, {"speedup_time", minutes}});
}

// Null for a character without a record. One record per character is ensured by `Check` on loading
// and by `Prepare` when adding.
std::shared_ptr<CharacterQuestData> QuestsModel::Find(CharacterId characterId) const
{
    const auto found = std::ranges::find(_data.CharactersDatas, characterId, &CharacterQuestData::CharacterId);
    return found != _data.CharactersDatas.end() ? *found : nullptr;
}

const CharacterQuestData& QuestsModel::CurrentRecord() const
{
    if (!_currentQuest) {
        throw std::logic_error("no drive quest is being played");
    }
    return *_currentQuest->CharacterQuestData;
}

// The request to save goes out before the cards are told to refresh.
void QuestsModel::RaiseImportantChange()
{
    Changed.Raise(true);
    ImportantChanged.Raise();
}

}  // namespace tuckaway
