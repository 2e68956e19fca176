#pragma once

#include "engine/tween/Tween.h"
#include "game/UI/Framework/PopupPanel.h"

namespace tuckaway {

class CanvasGroup;
class Text;

/// A label with a count and a description that fades in, stays a while and fades out. Its canvas is always on.
class ItemNotificator final : public PopupPanel {
public:
    explicit ItemNotificator(IPopupAnimatable& popupAnimatable) : PopupPanel(popupAnimatable) {}

    void Describe(Fields& fields) override;

    void Init(float duration);
    using PopupPanel::Show;
    /// `description` is a text key.
    void Show(Vec2 placePosition, const std::string& countText, std::string_view description);
    void Hide() override;

private:
    Ref<Text> _descriptionText;
    Ref<Text> _countText;
    Ref<CanvasGroup> _canvasGroup;
    float _duration = 0;
    Sequence _sequence;
};

}  // namespace tuckaway
