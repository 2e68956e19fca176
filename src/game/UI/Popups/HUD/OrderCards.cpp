/*
 * Shows the order queue's count, reward and character on one HUD button and draws attention to it
 * with jumps and an arrow. Init fills in the data, Show and JumpOnce set animator triggers, and a
 * press raises OnOrderClick and then clears both the jumping and the arrow.
 */
#include "game/UI/Popups/HUD/OrderCards.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/UI/Widgets/CharactersCard.h"

namespace tuckaway {

namespace {

constexpr AnimatorId OrderCardJump = "Jump";
constexpr AnimatorId OrderCardJumpCycle = "Jump_Cycle";
constexpr std::string_view EmptyState = "Empty";

}  // namespace

void OrderCards::Describe(Fields& fields)
{
    fields("_ordersCounterTxt", _ordersCounterTxt);
    fields("_orderRewardTxt", _orderRewardTxt);
    fields("_charactersCard", _charactersCard);
    fields("_ordersBtn", _ordersBtn);
    fields("_animator", _animator);
    fields("_tutorialPoint", _tutorialPoint);
    fields("_counterBadge", _counterBadge);
    fields("_tutorialArrow", _tutorialArrow);
}

void OrderCards::Init(int orderCount, int rewardCount, CharacterId characterId)
{
    // Kept for JumpOnce, which does nothing while the count is 0, so Init has to come first.
    _ordersCount = orderCount;
    _ordersCounterTxt->SetNumber(orderCount);
    _orderRewardTxt->SetNumber(rewardCount);
    _counterBadge->SetActive(orderCount > 0);
    _charactersCard->SetCharacter(characterId);
}

void OrderCards::Show(bool show, bool animate)
{
    GetNode().SetActive(show);
    if (animate) {
        _animator->SetTrigger(OrderCardJumpCycle);
    }
}

void OrderCards::JumpOnce()
{
    if (_ordersCount != 0) {
        _animator->SetTrigger(OrderCardJump);
    }
}

void OrderCards::OnCreated()
{
    _tutorialArrow->SetActive(false);
    _ordersBtn->Clicked.Subscribe(this, [this] {
        OnOrderClick.Raise();
        // Playing the empty state is what ends the jump cycle that Show may have started.
        _animator->Play(EmptyState);
        _tutorialArrow->SetActive(false);
    });
}

TUCKAWAY_COMPONENT(OrderCards);

}  // namespace tuckaway
