#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/Core/CurrencyDataType.h"

namespace tuckaway {

class Button;
class Image;
class Text;
class TournamentProgress;

/// The running tournament among the orders: the time left, and the way to the next step.
class OrderPanelTournamentCard final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `itemsSprite` is the card's picture and `itemSprite` the one on its bar. `step` has no effect.
    void Show(TimeSpan timeSpan, int count, int maxCount, Sprite itemsSprite, Sprite itemSprite,
              CurrencyDataType rewardType, int step);
    void Hide();

    Event<> OnClick;

private:
    void OnCreated() override;

    Ref<Button> _button;
    Ref<Text> _timeTxt;
    Ref<Image> _itemImage;
    Ref<TournamentProgress> _tournamentProgress;
};

}  // namespace tuckaway
