#pragma once

#include "engine/core/Color.h"
#include "engine/ui/RectTransform.h"

namespace tuckaway {

class DrawList;

/// What a widget inherits from its ancestors.
struct WidgetState {
    /// From the node's own space.
    Matrix toScreen;
    Color tint;
    Rect clip;
    bool interactable = true;
    bool takesPointer = true;

    /// Narrows the clip to a box of the node's own space. It may end up with no area.
    void ClipTo(const Rect& box)
    {
        const Rect onScreen = toScreen.Bounds(box);
        clip = {Max(clip.min, onScreen.min), Min(clip.max, onScreen.max)};
    }
};

/// A component that has a rectangle on the screen. A node that was given none gets one: as large as its picture, or
/// else as its parent.
class Widget : public Component {
public:
    RectTransform& GetRectTransform() const { return *_rect; }

    /// Changes what this node and all below it inherit.
    virtual void Modify(WidgetState&) const {}
    virtual void Draw(DrawList&, const WidgetState&) {}
    /// Whether it stops a pointer at this point of the node's own space.
    virtual bool Catches(Vec2) const { return false; }
    /// The size of a rectangle that content gave none.
    virtual std::optional<Vec2> NaturalSize() const { return {}; }

    virtual void OnResized() {}
    virtual void OnChildResized() {}

protected:
    void OnBuilt() override;

    /// Asks for one call of `Arrange` before the frame is drawn.
    void RequestArrange();
    virtual void Arrange() {}

private:
    friend class UiRoot;

    Ref<RectTransform> _rect;
    bool _arrangeRequested = false;
};

}  // namespace tuckaway
