#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class Button;
class ExitBtn;
class OrderCards;

/// The HUD's shop button, its order card and the cheat buttons. In a room, the way out takes the shop's place.
class HudBottomPanel final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(bool fromRoom, bool showExit, bool showPointer, bool cheatMode);
    void SetExitMark(bool mark);
    void HideTutorialPointer() { _homeTutorialPointer->SetActive(false); }
    OrderCards& GetOrderCards() const { return *_orderCards; }

    Event<> OnShopClick;
    Event<> OnExitClick;
    Event<> OnOrdersClick;
    Event<> OnCheatClick;
    Event<> OnCheatLevelUpClick;

private:
    void OnCreated() override;

    Ref<Button> _shopBtn;
    Ref<ExitBtn> _exitBtn;
    Ref<OrderCards> _orderCards;
    Ref<Node> _homeTutorialPointer;
    Ref<Button> _cheatButton;
    Ref<Button> _cheatButtonLevelUp;
    Ref<Button> _cheatButtonHide;
};

}  // namespace tuckaway
