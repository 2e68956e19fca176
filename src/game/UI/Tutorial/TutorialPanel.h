#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/Core/BoosterType.h"
#include "game/UI/Framework/PopupPanel.h"

namespace tuckaway {

class Screen;
class Text;
class TutorialHintBoosterPopup;

/// The overlay of every lesson: darkness with a hole over what to tap, an arrow, and a plate with a hint. All points
/// are screen points. The plate stays where the last step left it, unless a step says otherwise.
class TutorialPanel final : public PopupPanel {
public:
    TutorialPanel(IPopupAnimatable& popupAnimatable, const Screen& screen);

    void Describe(Fields& fields) override;

    void ShowFirstItemTutorial(Vec2 point);
    /// Leaves the darkness as it is.
    void ShowFirstItemsIcons(Vec2 point);
    void ShowHintBooster(Vec2 point, BoosterType boosterType);
    /// With `shorted` the hole is low and wide, for a button.
    void ShowTownBought(Vec2 point, bool first, bool shorted);
    void ShowDoorTutorial(Vec2 point);
    void ShowBuyTutorial(Vec2 point);
    /// Leaves the darkness as it is, and shows no hint.
    void ShowOrderArrow(Vec2 point);
    /// Hides the whole panel.
    void HideDarkness();
    /// Of the hole.
    void SetScale(float scale);

    void ShowFirstHintBoosterPopup() { ShowBoosterPopup(*_hintBoosterPopup, BoosterType::Hint); }
    void ShowFirstCompassBoosterPopup() { ShowBoosterPopup(*_compassBoosterPopup, BoosterType::Compas); }
    void ShowFirstMagnetBoosterPopup() { ShowBoosterPopup(*_magnetBoosterPopup, BoosterType::Magnet); }

    /// The arrow's picture with the height of its bob, on the screen.
    Rect ArrowBox() const;

    Event<BoosterType> BoosterPopupHided;

private:
    void OnCreated() override;
    void HideMarks();
    void Darken(Vec2 hole, Vec2 holeScale, float anchorHeight);
    void PointAt(Vec2 point, float anchorHeight);
    void ShowHint(std::string_view textKey);
    void ShowTownStep(Vec2 hole, Vec2 holeScale, std::string_view textKey);
    /// On a short screen the plate's own place can fall on the arrow. It then goes above the arrow, or where there is
    /// no room for that, below the hole.
    void KeepPlateClearOfArrow();
    /// The short hole is on the building popup's button, and the plate's own place falls on the popup's title. It
    /// goes below the hole, or where there is no room for that, just above the arrow.
    void KeepPlateOffPopup();
    void MovePlate(float shift);
    void ShowBoosterPopup(TutorialHintBoosterPopup& popup, BoosterType boosterType);

    const Screen& _screen;
    Ref<Node> _arrow;
    Ref<Node> _hintTable;
    Ref<Node> _arrowFirstItemPoint;
    Ref<Text> _arrowHintTxt;
    Ref<Node> _mask;
    Ref<Node> _scaleMask;
    /// Lets the player leave a level during a booster's lesson.
    Ref<Node> _homeGap;
    Ref<TutorialHintBoosterPopup> _hintBoosterPopup;
    Ref<TutorialHintBoosterPopup> _compassBoosterPopup;
    Ref<TutorialHintBoosterPopup> _magnetBoosterPopup;
    /// From its anchor, so that it holds when the window is resized.
    Vec2 _defaultHintTablePosition;
};

}  // namespace tuckaway
