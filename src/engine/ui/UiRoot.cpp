/*
 * Runs the screen's widgets through one shared walk: `VisitShown` first settles the layout, then
 * goes through the shown layers from back to front and hands each node over with the state it
 * inherits. `Draw` and `HitTest` both build on that walk, so what is drawn and what is hit follow
 * the same order, clip and visibility. Widgets queue themselves in `_toArrange`, and
 * `RebuildLayouts` empties that queue at the end of a frame or before a walk.
 */
#include "engine/ui/UiRoot.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/input/PointerEvent.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace tuckaway {

namespace {

/// Each round settles at least one level of nesting.
constexpr int MostLayoutRounds = 64;

template <class Action>
void ForEachWidget(const Node& node, Action action)
{
    for (const auto& component : node.Components()) {
        if (auto* widget = dynamic_cast<Widget*>(component.get()); widget && widget->IsEnabled()) {
            action(*widget);
        }
    }
}

// The matrix must be updated before the widgets modify the state, because `ClipTo` maps a box of
// the node's own space through `toScreen`.
void Enter(const Node& node, WidgetState& state)
{
    state.toScreen = state.toScreen * Matrix::From(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
    ForEachWidget(node, [&](const Widget& widget) { widget.Modify(state); });
}

bool HandlesPointer(const Component& component)
{
    return dynamic_cast<const IPressHandler*>(&component) || dynamic_cast<const IDragHandler*>(&component) ||
           dynamic_cast<const IWheelHandler*>(&component);
}

// The point is in the node's own space. A node stops it either through an enabled pointer handler
// with the point inside its rectangle, or through a widget whose own `Catches` says so, which
// needs no rectangle here.
bool Catches(const Node& node, Vec2 point)
{
    const auto* rect = node.TryGet<RectTransform>();
    const bool inside = rect && rect->LocalRect().Contains(point);
    return std::ranges::any_of(node.Components(), [&](const auto& component) {
        const auto* widget = dynamic_cast<const Widget*>(component.get());
        return component->IsEnabled() && ((inside && HandlesPointer(*component)) || (widget && widget->Catches(point)));
    });
}

}  // namespace

UiRoot::UiRoot(Runtime& runtime, const Screen& screen, Localization& localization)
    : _screen(screen), _localization(localization), _placedIn(screen.Bounds())
{
    runtime.FrameEnded.Subscribe(this, &UiRoot::RebuildLayouts);
}

void UiRoot::RebuildLayouts()
{
    // The canvases are placed again only when the screen bounds differ from those of the last
    // pass.
    if (std::exchange(_placedIn, ScreenBounds()) != ScreenBounds()) {
        for (const Ref<Canvas>& canvas : _canvases) {
            if (canvas) {
                canvas->GetRectTransform().Place();
            }
        }
    }
    for (int round = 0; !_toArrange.empty(); ++round) {
        // The queue is swapped out before the loop, so requests made during `Arrange` go to the
        // next round and do not disturb this iteration.
        const std::vector<Ref<Widget>> widgets = std::exchange(_toArrange, {});
        // Children asked after their parents, and a parent needs to know their sizes.
        for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget) {
            if (!*widget) {
                continue;
            }
            (*widget)->_arrangeRequested = false;
            // Rounds 0 to 63 arrange. Round 64 only logs what is still queued and arranges
            // nothing, which lets the loop end.
            if (round < MostLayoutRounds) {
                (*widget)->Arrange();
            } else {
                Log::Error("The layout of {} does not settle", (*widget)->GetNode().Path());
            }
        }
    }
}

void UiRoot::Draw(DrawList& list)
{
    VisitShown([&](Node& node, const WidgetState& state) {
        list.PushClip(state.clip);
        ForEachWidget(node, [&](Widget& widget) { widget.Draw(list, state); });
        list.PopClip();
    });
}

UiRoot::Hit UiRoot::HitTest(Vec2 screenPoint)
{
    Hit hit;
    VisitShown([&](Node& node, const WidgetState& state) {
        // Axes with no area between them, such as after a scale of zero, give a matrix that cannot
        // be inverted.
        const bool hasArea = Cross(state.toScreen.xAxis, state.toScreen.yAxis) != 0;
        if (state.takesPointer && hasArea && state.clip.Contains(screenPoint) &&
            Catches(node, state.toScreen.Inverse().Point(screenPoint))) {
            // Later nodes lie in front, so each match replaces the one before. With no match the
            // node stays empty.
            hit = {node, state.interactable};
        }
    });
    return hit;
}

void UiRoot::VisitShown(const Visitor& visit)
{
    RebuildLayouts();
    for (const Canvas* layer : ShownLayers()) {
        Visit(layer->GetNode(), StateOf(layer->GetNode().Parent()), *layer, visit);
    }
}

Rect UiRoot::ScreenBounds() const
{
    return _screen.Bounds();
}

std::vector<Canvas*> UiRoot::ShownLayers()
{
    std::erase_if(_canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    std::vector<Canvas*> layers;
    for (const Ref<Canvas>& canvas : _canvases) {
        if (canvas->IsShown() && canvas->IsLayer()) {
            // Inserting after equal orders keeps their order in `_canvases`: orders 0, 5, 0 end up
            // as first, third, second.
            layers.insert(std::ranges::upper_bound(layers, canvas->SortingOrder(), {}, &Canvas::SortingOrder),
                          canvas.Get());
        }
    }
    return layers;
}

// Recurses to the top first, so the state is built from the outermost ancestor down to `node`
// itself. Above the top, the clip is the whole screen.
WidgetState UiRoot::StateOf(const Node* node) const
{
    if (!node) {
        return {.clip = ScreenBounds()};
    }
    WidgetState state = StateOf(node->Parent());
    Enter(*node, state);
    return state;
}

void UiRoot::Visit(Node& node, WidgetState state, const Canvas& layer, const Visitor& visit)
{
    // A nested canvas that is a layer gets its own walk from `VisitShown`; entering it here too
    // would visit it twice.
    if (const auto* canvas = node.TryGet<Canvas>();
        canvas && canvas != &layer && (!canvas->IsEnabled() || canvas->IsLayer())) {
        return;
    }
    Enter(node, state);
    // A fully transparent node ends the walk for its whole branch, which then neither draws nor
    // takes a hit.
    if (state.tint.a <= 0) {
        return;
    }
    visit(node, state);
    for (Node* child : node.Children()) {
        if (child->IsActive()) {
            Visit(*child, state, layer, visit);
        }
    }
}

}  // namespace tuckaway
