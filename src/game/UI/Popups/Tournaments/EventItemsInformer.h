#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/Core/CurrencyDataType.h"
#include "game/UI/Framework/IPopup.h"

namespace tuckaway {

class Canvas;
class TournamentProgress;

/// The toast that slides into a level for each tournament item, and celebrates the one that completes a step.
class EventItemsInformer final : public Component, public IPopup {
public:
    void Describe(Fields& fields) override;

    /// Shows it, from the start again if it is already on its way.
    void Init(int collectedCount, int needCount, Sprite itemSprite, CurrencyDataType rewardType);
    /// Where the tapped item flies.
    Node& GetTargetTransform() const { return *_showPoint; }
    void Show() override { Slide(false); }
    void Hide() override { Clear(); }
    void Clear();

private:
    void OnCreated() override;
    void Slide(bool celebrate);

    Ref<Node> _hidePoint;
    Ref<Node> _showPoint;
    Ref<Node> _popupTarget;
    float _moveTime = 0;
    float _showTime = 0;
    Ref<Canvas> _canvas;
    Ref<TournamentProgress> _tournamentProgress;
    Sequence _sequence;
};

}  // namespace tuckaway
