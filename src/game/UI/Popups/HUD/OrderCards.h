#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/Core/CharacterId.h"

namespace tuckaway {

class Animator;
class Button;
class CharactersCard;
class Text;

/// The HUD's orders button: who is first in the queue, what they pay, and how many orders wait.
class OrderCards final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int orderCount, int rewardCount, CharacterId characterId);
    /// With `animate` it keeps jumping until it is pressed.
    void Show(bool show, bool animate);
    /// Only when an order waits.
    void JumpOnce();
    /// Until it is pressed.
    void ShowTutorialArrow() { _tutorialArrow->SetActive(true); }
    Vec2 GetOrderCardsPosititon() const { return _tutorialPoint->Position(); }

    Event<> OnOrderClick;

private:
    void OnCreated() override;

    Ref<Text> _ordersCounterTxt;
    Ref<Text> _orderRewardTxt;
    Ref<CharactersCard> _charactersCard;
    Ref<Button> _ordersBtn;
    Ref<Animator> _animator;
    Ref<Node> _tutorialPoint;
    Ref<Node> _counterBadge;
    Ref<Node> _tutorialArrow;
    int _ordersCount = 0;
};

}  // namespace tuckaway
