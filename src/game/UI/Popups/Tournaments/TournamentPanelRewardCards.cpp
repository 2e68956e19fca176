/*
 * Builds one card for each configured step and keeps the cards in line with the model. `Init` has
 * to come first, because the other methods work through the pointers it stores. `UpdateCards`
 * works out every card afresh from the model's counters, and a slot press that the model accepts
 * leads back to it. Cards stay in config order, so index 0 holds step 1.
 */
#include "game/UI/Popups/Tournaments/TournamentPanelRewardCards.h"

#include "engine/core/Log.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRoot.h"
#include "game/Helpers/LogText.h"
#include "game/Progression/Tournaments/TournamentsModel.h"
#include "game/UI/Popups/Tournaments/TournamentsPanelRewardCard.h"

namespace tuckaway {

namespace {

/// Keeps a step that is nearly reached from looking full.
constexpr float UnfinishedFill = 0.95f;

}  // namespace

void TournamentPanelRewardCards::Describe(Fields& fields)
{
    fields("_cardsTransform", _cardsTransform);
    fields("_scrollRect", _scrollRect);
}

void TournamentPanelRewardCards::Init(Pool<TournamentsPanelRewardCard>& pool, TournamentsModel& model,
                                      const TournamentsConfig& config)
{
    _pool = &pool;
    _tournamentsModel = &model;
    _tournamentsConfig = &config;
    int index = 0;
    for (const TournamentRewardConfig& step : config.GetConfig().RewardConfigs) {
        AddCard(++index, step);
    }
    UpdateCards();
}

void TournamentPanelRewardCards::AddCard(int index, const TournamentRewardConfig& config)
{
    TournamentsPanelRewardCard& card = _pool->Spawn(&_cardsTransform->GetNode());
    card.GetNode().SetLocalScale(1);
    card.Init(index, config);
    card.SlotOnClick.Subscribe(this, &TournamentPanelRewardCards::CardOnSlotOnClick);
    _cards.emplace_back(card);
}

void TournamentPanelRewardCards::UpdateCards()
{
    const auto& steps = _tournamentsConfig->GetConfig().RewardConfigs;
    int remainder = 0;
    const int done = _tournamentsModel->GetCompleteStepCount(remainder);
    float partial = 1;
    // `done` counts whole steps, so it is also the index of the step in progress, and equals the
    // size when none is left. With 4 of 10 items the fill is 0.95 * 0.4 = 0.38.
    if (done < std::ssize(steps) && remainder < steps[done].ItemsCount) {
        partial = UnfinishedFill * static_cast<float>(remainder) / static_cast<float>(steps[done].ItemsCount);
    }

    const int collected = _tournamentsModel->CollectedRewardChainId();
    const int collectedVip = _tournamentsModel->CollectedVipRewardChainId();
    for (const auto& card : _cards) {
        const int id = card->GetId();
        const bool reached = done >= id;
        const float begun = id == done + 1 ? partial : 0;
        // Each row offers only the step after its own last collected one. With 3 steps done, 1
        // collected and 0 premium collected, the normal row offers step 2 and the premium row step
        // 1.
        card->UpdateCard(reached && id == collected + 1, reached && id == collectedVip + 1, collected >= id,
                         collectedVip >= id, reached ? 1 : begun);
    }
}

void TournamentPanelRewardCards::ScrollToContent()
{
    if (_cards.empty()) {
        return;
    }
    // A collected id is also the index of the next step's card. With 5 cards, ids 3 and 2 give
    // index 2, which is step 3; ids 5 and 5 are held to the last card, 4.
    const int index = std::min({_tournamentsModel->CollectedRewardChainId(),
                                _tournamentsModel->CollectedVipRewardChainId(), static_cast<int>(_cards.size()) - 1});
    SnapTo(_cards.at(index)->GetNode());
}

void TournamentPanelRewardCards::SnapTo(const Node& target)
{
    // Positions and heights are read below, so pending layout changes have to be applied first.
    UiRoot::Current().RebuildLayouts();
    // In the content's own space, which the popup's opening does not scale.
    const float cardHeight = _cards.front()->GetNode().Get<RectTransform>().Height();
    // For a card at y -500 and a height of 100 this gives 500 - 200 = 300.
    _cardsTransform->SetAnchoredPosition(-target.LocalPosition() - Vec2{0, 2 * cardHeight});
    _scrollRect->SetVerticalNormalizedPosition(std::clamp(_scrollRect->VerticalNormalizedPosition(), 0.0f, 1.0f));
}

void TournamentPanelRewardCards::CardOnSlotOnClick(int id, bool isVip)
{
    Log::Info("SLOT CLICK {} {}", id, FlagText(isVip));
    // A refusal by the model changes nothing here: no event and no refresh.
    if (_tournamentsModel->CollectReward(id, isVip)) {
        RewardTaken.Raise(id, isVip);
        UpdateCards();
    }
}

TUCKAWAY_COMPONENT(TournamentPanelRewardCards);

}  // namespace tuckaway
