/*
 * Answers which buttons a press can reach, which texts are drawn and which areas a hierarchy takes
 * up. The button and text queries go through `UiRoot::VisitShown`, so hidden layers drop out, and
 * they use each node's inherited clip to skip what is cut away. The box query walks the children
 * itself with no inherited state, which lets it measure a canvas that is not shown yet.
 */
#include "engine/ui/UiQueries.h"

#include "engine/core/Strings.h"
#include "engine/input/PointerRouter.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"

namespace tuckaway {

namespace {

/// The middle first. A shade behind a popup is reached only near its edges.
constexpr Vec2 Probes[] = {{0.5f, 0.5f},   {0.5f, 0.25f},  {0.5f, 0.75f},  {0.25f, 0.5f}, {0.75f, 0.5f},
                           {0.05f, 0.03f}, {0.95f, 0.03f}, {0.05f, 0.97f}, {0.95f, 0.97f}};

// Takes the state by value, so narrowing the clip leaves the caller's copy alone. The result is in
// screen space.
Rect ShownPart(const Widget& widget, WidgetState state)
{
    state.ClipTo(widget.GetRectTransform().LocalRect());
    return state.clip;
}

// A box outside the clip leaves `ShownPart` with its max below its min: a clip from 0 to 100 and a
// box from 150 to 200 give 150 to 100, which fails here.
bool HasArea(const Rect& box)
{
    return box.Width() > 0 && box.Height() > 0;
}

/// A picture with no sprite and a text with no words draw nothing; a plain colour and any other graphic do.
bool Covers(const Node& node)
{
    // An enabled button counts even when its graphic is missing or transparent.
    if (const auto* button = node.TryGet<Button>(); button && button->IsEnabled()) {
        return true;
    }
    const auto* graphic = node.TryGet<Graphic>();
    if (!graphic || !graphic->IsEnabled() || graphic->Alpha() <= 0) {
        return false;
    }
    if (const auto* image = dynamic_cast<const Image*>(graphic)) {
        return image->GetSprite() || image->IsPlain();
    }
    const auto* text = dynamic_cast<const Text*>(graphic);
    return !text || !text->GetText().empty();
}

void CollectCoveringBoxes(const Node& node, bool isRoot, std::vector<Rect>& boxes)
{
    const auto* canvas = node.TryGet<Canvas>();
    // The root's own canvas may be disabled, but a disabled canvas further down takes its whole
    // branch out.
    if (!node.IsActive() || (canvas && !isRoot && !canvas->IsEnabled())) {
        return;
    }
    if (const auto* widget = node.TryGet<Widget>(); widget && Covers(node)) {
        boxes.push_back(node.LocalToWorld().Bounds(widget->GetRectTransform().LocalRect()));
    }
    for (const Node* child : node.Children()) {
        CollectCoveringBoxes(*child, false, boxes);
    }
}

}  // namespace

std::vector<Rect> FindCoveringBoxes(const Node& root)
{
    std::vector<Rect> boxes;
    CollectCoveringBoxes(root, true, boxes);
    return boxes;
}

std::vector<ReachableButton> FindReachableButtons(UiRoot& ui)
{
    std::vector<std::pair<Button*, Rect>> shown;
    ui.VisitShown([&](Node& node, const WidgetState& state) {
        auto* button = node.TryGet<Button>();
        if (button && button->IsEnabled() && button->Interactable() && HasArea(ShownPart(*button, state))) {
            shown.emplace_back(button, ShownPart(*button, state));
        }
    });
    std::vector<ReachableButton> reachable;
    for (const auto& [button, box] : shown) {
        for (const Vec2 probe : Probes) {
            // For a box at (100, 200) sized 80 by 40, the first probe gives (140, 220), and {0.05,
            // 0.03} gives (104, 201.2), rounded to (104, 201). The first point that leads to this
            // button's own node is kept; a button with no such point is left out.
            const Vec2 exact = box.min + box.Size() * probe;
            const Vec2 point{std::round(exact.x), std::round(exact.y)};
            if (PressTargetAt(ui, point) == &button->GetNode()) {
                reachable.push_back({button, button->GetNode().Name(), point});
                break;
            }
        }
    }
    return reachable;
}

std::vector<VisibleText> FindVisibleTexts(UiRoot& ui)
{
    std::vector<VisibleText> texts;
    ui.VisitShown([&](Node& node, const WidgetState& state) {
        auto* text = node.TryGet<Text>();
        if (text && text->IsEnabled() && text->Alpha() > 0 && !text->GetText().empty() &&
            HasArea(ShownPart(*text, state))) {
            const std::string plain = WithoutDirectionMarks(text->GetText());
            // Each break becomes its own space, so "A<br>\nB" reads as "A", two spaces, "B".
            texts.push_back({text, ReplaceAll(ReplaceAll(plain, "<br>", " "), "\n", " ")});
        }
    });
    return texts;
}

}  // namespace tuckaway
