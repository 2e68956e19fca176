#pragma once

#include "engine/container/Container.h"
#include "engine/core/Event.h"
#include "game/Core/ShopPurchaseData.h"
#include "game/Progression/Diary/DiaryData.h"

namespace tuckaway {

class AnalyticsService;
class DiaryConfig;
class OrdersModel;
class PlayerInfo;
class SpecialOrderModel;

/// Counts each character's completed orders, and pays at the configured thresholds. Special orders count for the Mayor.
///
/// It has no list of its own of who has been met: it reads, and adds to, the orders model's available characters.
class DiaryModel final : public Object, public IDisposable {
public:
    DiaryModel(DiaryConfig& config, PlayerInfo& playerInfo, OrdersModel& ordersModel,
               SpecialOrderModel& specialOrderModel, AnalyticsService& analytics);

    /// Throws a `DataError`, with nothing adopted, for a record that cannot be played on.
    void SetFromSave(DiaryData data);
    const DiaryData& GetSaveData() const { return _data; }
    void Dispose() override;

    /// Whether any reward can be claimed.
    bool IsNewContent() const;
    /// If so, `characterId` becomes that of the first card, claimable or not; otherwise `Hero`.
    bool IsNewContent(CharacterId& characterId) const;
    /// Marks every card as seen.
    void NeedClearNewContent();

    bool CharacterIsAvailable(CharacterId characterId) const;
    /// Null for a character without a card.
    std::shared_ptr<CharacterDiaryData> GetCharacterDiaryData(CharacterId characterId) const;
    /// The threshold that follows `taken`.
    int GetNextReward(CharacterId characterId, int taken) const;
    /// Pays the next threshold. It is for the card to check that it is reached.
    bool OnClaimReward(CharacterId characterId);

    /// With `needSave`, which is always true.
    Event<bool> Changed;
    Event<CharacterId, ShopPurchaseData> RewardTaken;

private:
    void Start();
    void UpdateMembers();
    void OnSpecialOrderActivated();
    void CountOrder(CharacterId characterId);
    bool EnsureRecord(CharacterId characterId);

    const DiaryConfig& _config;
    PlayerInfo& _playerInfo;
    OrdersModel& _ordersModel;
    SpecialOrderModel& _specialOrderModel;
    AnalyticsService& _analytics;

    DiaryData _data;
};

}  // namespace tuckaway
