#pragma once

#include "engine/core/Ambient.h"
#include "engine/core/Event.h"
#include "engine/text/Typesetter.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <vector>

namespace tuckaway {

class Button;
class Canvas;
class Localization;
class Runtime;
class Screen;

/// All the canvases of the screen: lays their widgets out, draws them and finds the one under a point.
class UiRoot final : public Object, public Ambient<UiRoot> {
public:
    using Visitor = std::function<void(Node&, const WidgetState&)>;

    struct Hit {
        Ref<Node> node;
        bool interactable = true;
    };

    UiRoot(Runtime& runtime, const Screen& screen, Localization& localization);

    /// Brings every layout up to date. That happens once a frame anyway; call it to read a position at once.
    void RebuildLayouts();
    void Draw(DrawList& list);
    /// The topmost widget that stops a pointer there.
    Hit HitTest(Vec2 screenPoint);
    /// Every node that is shown, back to front.
    void VisitShown(const Visitor& visit);

    Rect ScreenBounds() const;
    Localization& GetLocalization() { return _localization; }
    Typesetter& GetTypesetter() { return _typesetter; }

    /// Raised for every button, before its own `Clicked`.
    Event<Button&> ButtonClicked;

private:
    friend class Canvas;
    friend class Widget;

    std::vector<Canvas*> ShownLayers();
    WidgetState StateOf(const Node* node) const;
    void Visit(Node& node, WidgetState state, const Canvas& layer, const Visitor& visit);

    const Screen& _screen;
    Localization& _localization;
    Rect _placedIn;
    Typesetter _typesetter;
    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<Widget>> _toArrange;
};

}  // namespace tuckaway
