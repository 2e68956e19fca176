#pragma once

#include "game/Configs/RemoteAsset.h"
#include "game/Core/CurrencyDataType.h"

#include <vector>

namespace tuckaway {

class Fields;

/// One step of the ladder.
struct TournamentRewardConfig {
    CurrencyDataType RewardType = CurrencyDataType::Gems;
    int RewardCount = 0;
    CurrencyDataType PremiumRewardType = CurrencyDataType::Gems;
    int PremiumRewardCount = 0;
    /// Counted from the step before.
    int ItemsCount = 0;

    void Describe(Fields& fields);
};

struct TournamentConfig {
    /// From reaching `MinLevel` to the first tournament.
    int StartHours = 0;
    int MinLevel = 0;
    /// The tournament items hidden in one level; both bounds can be drawn.
    int MinItems = 0;
    int MaxItems = 0;
    int LengthHours = 0;
    /// The pause between two tournaments.
    int NexthHours = 0;
    /// The `CollectableItemType` of each tournament in turn. Never empty.
    std::vector<int> ItemIds;
    std::vector<TournamentRewardConfig> RewardConfigs;

    void Describe(Fields& fields);
};

/// The rules of the tournaments. Remote values change the record in place, so hold on to it by reference.
class TournamentsConfig final : public RemoteAsset {
public:
    TournamentsConfig() = default;
    explicit TournamentsConfig(TournamentConfig tournamentConfig) : _tournamentConfig(std::move(tournamentConfig)) {}

    void Describe(Fields& fields);

    std::vector<RemoteKey> RemoteKeys() override;

    const TournamentConfig& GetConfig() const { return _tournamentConfig; }

private:
    void UpdateRewardChains(const IRemoteValues& remote);

    TournamentConfig _tournamentConfig;
};

}  // namespace tuckaway
