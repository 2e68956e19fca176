#pragma once

#include "engine/container/Container.h"
#include "engine/core/Event.h"
#include "game/Core/CurrencyType.h"
#include "game/Infrastructure/Advertising/RewardedAdRequest.h"
#include "game/Progression/ClockCheck.h"
#include "game/Progression/Quests/QuestsData.h"

#include <set>
#include <string_view>

namespace tuckaway {

class AnalyticsService;
class CharactersConfig;
class GameConfiguration;
class OrdersModel;
class PlayerConfigTown;
class PlayerInfo;
class QuestsConfig;
struct QuestRewardConfig;

/// The drive quests: a few characters at a time have one, each in a location of its own. It starts once the orders
/// model has and the clock is synchronised.
///
/// The cards decide what may be played or claimed, and take the energy: the operations here do not ask again.
class QuestsModel final : public Object, public IDisposable {
public:
    QuestsModel(GameConfiguration& gameConfiguration, QuestsConfig& questsConfig, PlayerConfigTown& playerConfig,
                CharactersConfig& charactersConfig, PlayerInfo& playerInfo, OrdersModel& ordersModel,
                TimeService& timeService, IAdsSystem& adsSystem, AnalyticsService& analytics);

    /// Throws a `DataError`, with nothing adopted, for a block that no game could have written. An active quest that
    /// cannot be played on, as after a change of the tables, is ended alone.
    void SetFromSave(QuestsData data);
    const QuestsData& GetSaveData() const { return _data; }
    void Dispose() override;

    /// Answers one of `ClockCheck`'s constants.
    Task<int> CheckConnect() { return _clockCheck.Run(); }
    bool IsUnlocked() const;
    bool Bought() const;
    bool Buy();
    /// Reports the first opening of the panel.
    void OnShow();

    std::vector<std::shared_ptr<CharacterQuestData>> GetActiveCharacterQuestDatas() const;
    /// The badge: how many quests can be played or claimed now.
    int GetActiveQuestsCount() const;
    CharacterId TeaserCharacterId() const { return _data.TeaserCharacterId; }

    bool StartLocationQuest(CharacterId characterId);
    /// Counts a found item. True when it is the last one that the quest needs.
    bool AddCounter();
    /// Records an attempt as unfinished, both when it starts and when it ends, so that quitting the game in the
    /// middle of a drive does not avoid the retry wait.
    void CheckCurrentQuest(bool start);
    void CheatAddCounters();
    /// Pays the quest and moves the character one level on. Null when there is nothing to pay.
    const QuestRewardConfig* EndQuest(CharacterId characterId);

    bool IsCurrentQuest() const { return _currentQuest != nullptr; }
    /// Null between attempts. The level counts its finds in these very requests.
    std::shared_ptr<std::vector<ItemRequest>> CurrentQuestRequests() const;
    /// These four throw between attempts.
    CharacterId CurrentQuestCharacterId() const { return CurrentRecord().CharacterId; }
    int CurrentQuestCharacterLevel() const { return CurrentRecord().Level; }
    int CurrentQuestNeedCount() const { return CurrentRecord().NeedCount; }
    int CurrentQuestCollectCount() const { return CurrentRecord().CollectedCount; }

    /// Ends the running wait for gems, or asks for an advert that takes an hour off it.
    bool TrySkip(CharacterId characterId, bool ads);
    /// Of a quest that is waiting. It is negative for the moment between a wait's end and its removal.
    TimeSpan GetWaitLeft(const CharacterQuestData& quest) const;
    int GetSkipPrice(const CharacterQuestData& quest) const;

    /// With `needSave`, which is always true.
    Event<bool> Changed;
    /// What the cards show has changed.
    Event<> ImportantChanged;
    Event<> QuestStarted;
    Event<CurrencyType> NoEnoughtCurrency;

private:
    void OnOrdersModelInitialized();
    void TryStart();
    void Prepare();
    bool FillSlots();
    LevelId NextPlace(const std::set<LevelId>& freePlaces);
    bool UpdateTeaser();
    CharacterQuestData* NextCandidate() const;
    void CreateQuest(LevelId place);
    std::vector<ItemRequest> DrawRequests(const CharacterQuestData& quest) const;

    Task<> RunWaits();
    bool EndElapsedWait(CharacterQuestData& quest, DateTime now) const;
    int GetMinutesLeft(const CharacterQuestData& quest) const;
    bool SkipForGems(CharacterId characterId);
    void SkipForAdvert(CharacterId characterId);
    void SendSkipEvent(const CharacterQuestData& quest, std::string_view mean, int minutes);

    std::shared_ptr<CharacterQuestData> Find(CharacterId characterId) const;
    const CharacterQuestData& CurrentRecord() const;
    void RaiseImportantChange();

    const GameConfiguration& _gameConfiguration;
    const QuestsConfig& _questsConfig;
    const PlayerConfigTown& _playerConfig;
    const CharactersConfig& _charactersConfig;
    PlayerInfo& _playerInfo;
    OrdersModel& _ordersModel;
    TimeService& _timeService;
    AnalyticsService& _analytics;
    ClockCheck _clockCheck;
    RewardedAdRequest _skipAd;

    QuestsData _data;
    std::shared_ptr<QuestData> _currentQuest;
    bool _ordersModelInitialized = false;
    bool _active = false;
};

}  // namespace tuckaway
