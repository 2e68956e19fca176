#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace tuckaway {

class Button;
class Node;
class Text;
class UiRoot;

struct ReachableButton {
    Ref<Button> button;
    /// That of its node.
    std::string name;
    Vec2 point;
};

struct VisibleText {
    Ref<Text> widget;
    /// As it reads: a line break is a space.
    std::string text;
};

/// The buttons that a tap would click, back to front, each with a point where it would.
std::vector<ReachableButton> FindReachableButtons(UiRoot& ui);

/// The screen boxes of the buttons, pictures and texts below `root`, as they will stand once its canvas is shown: also
/// while it is hidden or fading in. The world behind them is out of the player's reach.
std::vector<Rect> FindCoveringBoxes(const Node& root);

/// The texts that are drawn on the screen, back to front, also those behind a popup.
std::vector<VisibleText> FindVisibleTexts(UiRoot& ui);

}  // namespace tuckaway
