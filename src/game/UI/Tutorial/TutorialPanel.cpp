/*
 * Builds the lesson steps from shared parts: Darken places the mask and its hole, PointAt places
 * the arrow, and ShowHint fills the plate and shows the panel. Marks are pinned to the foot or the
 * middle of the screen. Steps in the town also put the plate back in its starting place and then
 * move it off what it would cover, which needs the hole and the arrow to be placed first. The
 * booster cards are popups of their own, and their closing is passed on as BoosterPopupHided.
 */
#include "game/UI/Tutorial/TutorialPanel.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Helpers/LocalizationHelper.h"
#include "game/Helpers/LogText.h"
#include "game/UI/Tutorial/TutorialHintBoosterPopup.h"
#include "game/UI/Widgets/ForBooster.h"

namespace tuckaway {

namespace {

constexpr Vec2 DEF_SCALE{1, 1};
constexpr Vec2 WideHole{1.5f, 1.5f};
constexpr Vec2 AboveBooster{0, 100};
/// Between the hint's plate and the arrow or the hole, in pixels.
constexpr float PlateGap = 16;

/// Marks on the task bar keep to the foot of the screen when the window is resized, and the others to its middle.
constexpr float Foot = 0;
constexpr float Middle = 0.5f;

// Both anchors are the same point, half way across and at the given height. The position is set
// after them, so the node ends on `point` whatever the change of anchors did to it.
void Pin(Node& node, Vec2 point, float anchorHeight)
{
    const Vec2 anchor{0.5f, anchorHeight};
    node.Get<RectTransform>().SetAnchors({anchor, anchor});
    node.SetPosition(point);
}

}  // namespace

TutorialPanel::TutorialPanel(IPopupAnimatable& popupAnimatable, const Screen& screen)
    : PopupPanel(popupAnimatable), _screen(screen)
{}

void TutorialPanel::Describe(Fields& fields)
{
    PopupPanel::Describe(fields);
    fields("_arrow", _arrow);
    fields("_hintTable", _hintTable);
    fields("_arrowFirstItemPoint", _arrowFirstItemPoint);
    fields("_arrowHintTxt", _arrowHintTxt);
    fields("_mask", _mask);
    fields("_scaleMask", _scaleMask);
    fields("_homeGap", _homeGap);
    fields("_hintBoosterPopup", _hintBoosterPopup);
    fields("_compassBoosterPopup", _compassBoosterPopup);
    fields("_magnetBoosterPopup", _magnetBoosterPopup);
}

void TutorialPanel::ShowFirstItemTutorial(Vec2 point)
{
    Darken(point, DEF_SCALE, Middle);
    PointAt(_arrowFirstItemPoint->Position(), Middle);
    ShowHint("UI/Tutorial_Hint_TapToCollect");
}

void TutorialPanel::ShowFirstItemsIcons(Vec2 point)
{
    // Takes back a hole scale that an earlier step may have left; whether the mask is on does not
    // change.
    SetScale(1);
    PointAt(point, Foot);
    ShowHint("UI/Tutorial_Hint_CollectAll");
}

void TutorialPanel::ShowHintBooster(Vec2 point, BoosterType boosterType)
{
    Darken(point, DEF_SCALE, Foot);
    // Has to follow Darken, which switches the gap off for the other steps.
    _homeGap->SetActive(true);
    // The arrow stands 100 above the booster: for a point at (300, 80) it goes to (300, 180).
    PointAt(point + AboveBooster, Foot);
    _hintTable->SetActive(true);
    // Centres the plate across the screen and keeps its height: on a screen 1080 wide, x becomes
    // 540.
    _hintTable->SetPosition({_screen.Width() / 2, _hintTable->Position().y});
    ShowHint(ForBooster(boosterType, "UI/Tutorial_Hint_TapOnMagnify", "UI/Tutorial_Hint_TapOnCompass",
                        "UI/Tutorial_Hint_TapOnMagnet"));
}

void TutorialPanel::ShowTownBought(Vec2 point, bool first, bool shorted)
{
    Log::Info("TOWN FIRST TUTORIAL {} {}", FlagText(first), FlagText(shorted));
    ShowTownStep(point, shorted ? Vec2{1.3f, 0.6f} : Vec2{1.05f, 1.05f},
                 first ? "UI/Tutorial_TownFirstBuilding" : "UI/Tutorial_TownSecondBuilding");
    // Runs after ShowTownStep because it measures the hole, the arrow and the plate where that
    // step has put them.
    if (shorted) {
        KeepPlateOffPopup();
    }
}

void TutorialPanel::ShowDoorTutorial(Vec2 point)
{
    Log::Info("DOOR TUTORIAL");
    ShowTownStep(point, WideHole, "UI/Tutorial_Hint_TapOnDoor");
}

void TutorialPanel::ShowBuyTutorial(Vec2 point)
{
    ShowTownStep(point, WideHole, "UI/Tutorial_Hint_TapOnItem");
}

void TutorialPanel::ShowOrderArrow(Vec2 point)
{
    SetScale(1);
    PointAt(point, Foot);
    _hintTable->SetActive(false);
    Show();
}

void TutorialPanel::HideDarkness()
{
    Log::Info("HIDE DARKNESS");
    _mask->SetLocalScale(DEF_SCALE);
    HideMarks();
    Hide();
}

void TutorialPanel::SetScale(float scale)
{
    _scaleMask->SetLocalScale(scale);
}

void TutorialPanel::OnCreated()
{
    PopupPanel::OnCreated();
    // Read before any step moves the plate, since ShowTownStep goes back to this place.
    _defaultHintTablePosition = _hintTable->Get<RectTransform>().AnchoredPosition();
    HideMarks();
}

void TutorialPanel::HideMarks()
{
    _mask->SetActive(false);
    _arrow->SetActive(false);
    _hintBoosterPopup->Hide();
}

void TutorialPanel::Darken(Vec2 hole, Vec2 holeScale, float anchorHeight)
{
    _mask->SetActive(true);
    _homeGap->SetActive(false);
    Pin(*_mask, hole, anchorHeight);
    _scaleMask->SetLocalScale(holeScale);
}

void TutorialPanel::PointAt(Vec2 point, float anchorHeight)
{
    _arrow->SetActive(true);
    Pin(*_arrow, point, anchorHeight);
}

void TutorialPanel::ShowHint(std::string_view textKey)
{
    _hintTable->SetActive(true);
    LocalizationHelper::TryLocalize(_arrowHintTxt, textKey);
    Show();
}

// The arrow goes to its own marker and not to the hole. The plate returns to its starting place
// before it is measured, so shifts from earlier steps do not add up.
void TutorialPanel::ShowTownStep(Vec2 hole, Vec2 holeScale, std::string_view textKey)
{
    Darken(hole, holeScale, Middle);
    PointAt(_arrowFirstItemPoint->Position(), Middle);
    _hintTable->Get<RectTransform>().SetAnchoredPosition(_defaultHintTablePosition);
    KeepPlateClearOfArrow();
    ShowHint(textKey);
}

Rect TutorialPanel::ArrowBox() const
{
    constexpr float Bob = 30;
    Rect box = _arrow->Find("Picture")->Get<RectTransform>().ScreenRect();
    // Only the top is raised, so a picture from 120 to 200 gives a box from 120 to 230.
    box.max.y += Bob;
    return box;
}

void TutorialPanel::MovePlate(float shift)
{
    auto& plate = _hintTable->Get<RectTransform>();
    plate.SetAnchoredPosition(plate.AnchoredPosition() + Vec2{0, shift});
}

void TutorialPanel::KeepPlateClearOfArrow()
{
    // With its parts, for the hero's portrait stands out above the plate.
    const Rect plateBox = _hintTable->Get<RectTransform>().ScreenRectWithParts();
    const Rect arrowBox = ArrowBox();
    if (!plateBox.Overlaps(arrowBox)) {
        return;
    }
    // With the arrow's top at 500 and the plate's foot at 450, the shift is 500 + 16 - 450 = 66,
    // and the foot lands at 516.
    float shift = arrowBox.max.y + PlateGap - plateBox.min.y;
    // A plate whose top was at 700 would then reach 766. On a screen 720 high it goes below the
    // hole instead: with the hole's foot at 300 the shift is 300 - 16 - 700 = -416, and the top
    // lands at 284.
    if (plateBox.max.y + shift > _screen.Height()) {
        shift = _scaleMask->Get<RectTransform>().ScreenRect().min.y - PlateGap - plateBox.max.y;
    }
    MovePlate(shift);
}

void TutorialPanel::KeepPlateOffPopup()
{
    const Rect plateBox = _hintTable->Get<RectTransform>().ScreenRectWithParts();
    // For a plate from 400 to 560 and a hole with its foot at 200, the shift is 200 - 16 - 560 =
    // -376, and the plate's foot lands at 24.
    float shift = _scaleMask->Get<RectTransform>().ScreenRect().min.y - PlateGap - plateBox.max.y;
    // With the hole's foot at 180 the plate's foot would land at 4, nearer the screen's edge than
    // the gap allows. An arrow with its top at 350 then gives 350 + 16 - 400 = -34, and the foot
    // lands at 366.
    if (plateBox.min.y + shift < PlateGap) {
        shift = ArrowBox().max.y + PlateGap - plateBox.min.y;
    }
    MovePlate(shift);
}

void TutorialPanel::ShowBoosterPopup(TutorialHintBoosterPopup& popup, BoosterType boosterType)
{
    popup.Show(boosterType);
    // Drops a subscription left from a showing that the player did not close, so that one closing
    // raises BoosterPopupHided once.
    popup.OnHide.Unsubscribe(this);
    popup.OnHide.Subscribe(this, [this, &popup, boosterType] {
        popup.OnHide.Unsubscribe(this);
        BoosterPopupHided.Raise(boosterType);
        // Comes after the listeners, so the panel is shown again even if one of them has hidden
        // it.
        Show();
    });
    Show();
}

TUCKAWAY_COMPONENT(TutorialPanel);

}  // namespace tuckaway
