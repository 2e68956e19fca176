#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Pool.h"

namespace tuckaway {

class RectTransform;
class ScrollView;
class TournamentsConfig;
class TournamentsModel;
class TournamentsPanelRewardCard;
struct TournamentRewardConfig;

/// The scrolling chain of a tournament's steps. It offers the rewards of each row strictly in order, and only those of
/// steps that were reached: the model leaves that check to it.
class TournamentPanelRewardCards final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Pool<TournamentsPanelRewardCard>& pool, TournamentsModel& model, const TournamentsConfig& config);
    /// `index` counts from 1.
    void AddCard(int index, const TournamentRewardConfig& config);
    void UpdateCards();
    /// To the first step that has a reward left.
    void ScrollToContent();
    /// Puts `target` two cards below the top, as far as the chain's ends allow.
    void SnapTo(const Node& target);

    /// With the step, and whether the reward is the premium one.
    Event<int, bool> RewardTaken;

private:
    void CardOnSlotOnClick(int id, bool isVip);

    Ref<RectTransform> _cardsTransform;
    Ref<ScrollView> _scrollRect;

    Pool<TournamentsPanelRewardCard>* _pool = nullptr;
    TournamentsModel* _tournamentsModel = nullptr;
    const TournamentsConfig* _tournamentsConfig = nullptr;
    std::vector<Ref<TournamentsPanelRewardCard>> _cards;
};

}  // namespace tuckaway
