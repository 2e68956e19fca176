/*
 * Derives a rectangle's size and position from shares of its parent's rectangle and passes changes
 * of size on. Place finds the anchor box, moves the node as far as its anchor moved and calls
 * Resize, which places the rectangles below before it tells the widgets here and on the parent.
 * Place does nothing until OnBuilt, which applies the position and natural size that had to wait.
 * _anchorPoint has to keep the anchor's last place, because the anchored position is worked out as
 * the node's position minus it.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Spacing.h"
#include "engine/ui/UiRoot.h"

namespace tuckaway {

namespace {

constexpr Rect WholeParent{{0, 0}, {1, 1}};

struct Anchor {
    Rect shares{{0.5f, 0.5f}, {0.5f, 0.5f}};
    Vec2 pivot{0.5f, 0.5f};
};

// Looks through nodes that have no rectangle, and stops at the first one that has. That one goes
// on downwards from its own Resize, and if its size stays the same, the rectangles anchored to it
// have nothing to follow.
void PlaceBelow(const Node& node)
{
    for (Node* child : node.Children()) {
        if (auto* rect = child->TryGet<RectTransform>()) {
            rect->Place();
        } else {
            PlaceBelow(*child);
        }
    }
}

void TellWidgets(const Node& node, void (Widget::*news)())
{
    for (const auto& component : node.Components()) {
        if (auto* widget = dynamic_cast<Widget*>(component.get())) {
            (widget->*news)();
        }
    }
}

}  // namespace

template <>
struct Codec<Anchor> {
    static void Read(const Value& value, Anchor& result, const Reading&)
    {
        static const std::map<std::string, Anchor> Stretched = {
            {"stretch", {WholeParent}},
            {"stretch-x", {{{0, 0.5f}, {1, 0.5f}}}},
            {"stretch-y", {{{0.5f, 0}, {0.5f, 1}}}},
            {"stretch-top", {{{0, 1}, {1, 1}}, {0.5f, 1}}},
            {"stretch-bottom", {{{0, 0}, {1, 0}}, {0.5f, 0}}},
            {"stretch-left", {{{0, 0}, {0, 1}}, {0, 0.5f}}},
            {"stretch-right", {{{1, 0}, {1, 1}}, {1, 0.5f}}},
        };
        if (value.IsText() && Stretched.contains(value.AsText())) {
            result = Stretched.at(value.AsText());
        } else if (value.IsList() && value.Items().size() == 4) {
            result = {FromValue<Rect>(value)};
        } else {
            // A single point makes both anchors equal, so neither axis stretches. The pivot goes
            // back to the center, unlike with the one-sided stretch names, which put it on their
            // edge.
            const Vec2 share = FromValue<Spot>(value).share;
            result = {{share, share}};
        }
    }
};

void RectTransform::Describe(Fields& fields)
{
    // A margin without an anchor means filling the parent.
    Anchor anchor{fields.Has("margin") ? WholeParent : _anchors};
    fields.Optional("anchor", anchor);
    // The anchor supplies the default pivot, so it must be read first.
    Spot pivot{anchor.pivot};
    fields.Optional("pivot", pivot);
    Padding margin;
    fields.Optional("margin", margin);
    fields.Optional("at", _authored.at);
    fields.Optional("size", _sizeDelta);
    fields.Optional("width", _sizeDelta.x);
    fields.Optional("height", _sizeDelta.y);
    fields.Optional("free", _free);

    _anchors = anchor.shares;
    _pivot = pivot.share;
    _authored.anchor = fields.Has("anchor") || fields.Has("margin");
    _authored.width = fields.Has("size") || fields.Has("width");
    _authored.height = fields.Has("size") || fields.Has("height");

    // Applied to an empty rectangle, the margin yields pure offsets. Margins of 10 left and 30
    // right give a size delta of -40 and, with a centered pivot, move the position by -10: in a
    // parent 100 wide the box runs from 10 to 70. On an axis that stretches, this replaces a size
    // read above.
    const Rect inset = margin.Inside({});
    for (const auto axis : {&Vec2::x, &Vec2::y}) {
        if (Stretches(axis)) {
            _sizeDelta.*axis = inset.Size().*axis;
            _authored.at.*axis += Lerp(inset.min.*axis, inset.max.*axis, _pivot.*axis);
        }
    }
}

Vec2 RectTransform::AnchoredPosition() const
{
    return GetNode().LocalPosition() - _anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    GetNode().SetLocalPosition(_anchorPoint + position);
}

void RectTransform::SetSize(Vec2 size)
{
    // Kept as a difference from the anchor box, so that a stretched rectangle goes on following
    // its parent. Set to 150 between anchors 200 apart, it stores -50, and becomes 210 when they
    // are 260 apart.
    _sizeDelta = size - AnchorBox().Size();
    Resize(size);
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta)
{
    _sizeDelta = sizeDelta;
    Place();
}

void RectTransform::SetAnchors(const Rect& anchors)
{
    _anchors = anchors;
    Place();
}

Rect RectTransform::ScreenRect() const
{
    return GetNode().LocalToWorld().Bounds(LocalRect());
}

Rect RectTransform::ScreenRectWithParts() const
{
    Rect box = ScreenRect();
    for (const RectTransform* part : GetNode().GetAllInChildren<RectTransform>(true)) {
        box = box.Including(part->ScreenRect());
    }
    return box;
}

Rect RectTransform::BoundsIn(const Node& other) const
{
    // Going by way of the screen would fail while the parent is scaled to nothing, as a popup that opens may be.
    const Node& node = GetNode();
    const Matrix toOther = node.Parent() == &other
                               ? Matrix::From(node.LocalPosition(), node.LocalRotation(), node.LocalScale())
                               : other.LocalToWorld().Inverse() * node.LocalToWorld();
    return toOther.Bounds(LocalRect());
}

void RectTransform::Place()
{
    if (!_built) {
        return;
    }
    const Rect box = AnchorBox();
    if (const Vec2 point = box.min + box.Size() * _pivot; point != _anchorPoint) {
        // Read before _anchorPoint changes, since it is measured from the old one. A node at 130
        // with its anchor at 100 is 30 away, and goes to 180 when the anchor moves to 150.
        const Vec2 anchored = AnchoredPosition();
        _anchorPoint = point;
        SetAnchoredPosition(anchored);
    }
    Resize(box.Size() + _sizeDelta);
}

void RectTransform::OnBuilt()
{
    TakeNaturalSize();
    // _anchorPoint is still zero here, so the position counts as an offset from the anchor, and
    // Place then adds the anchor itself.
    GetNode().SetLocalPosition(GetNode().LocalPosition() + _authored.at);
    _built = true;
    Place();
}

void RectTransform::OnParentChanged()
{
    // The node has been put where it belongs: only its size follows the new parent.
    const Rect box = AnchorBox();
    // With the new anchor stored beforehand, Place sees no movement and leaves the node where it
    // is.
    _anchorPoint = box.min + box.Size() * _pivot;
    Place();
}

Rect RectTransform::ParentRect() const
{
    const Node* parent = GetNode().Parent();
    const Rect screen = UiRoot::Current().ScreenBounds();
    // An outermost canvas takes the screen as its parent rectangle. The bounds are brought into
    // the parent node's space, which cancels that node's own position and scale.
    if (parent && GetNode().TryGet<Canvas>() && !parent->GetInParents<Canvas>()) {
        return parent->LocalToWorld().Inverse().Bounds(screen);
    }
    const auto* outer = parent ? parent->GetInParents<RectTransform>() : nullptr;
    // With no rectangle above, the parent is as large as the screen and centered on the origin.
    return outer ? outer->LocalRect() : Rect::FromCenter({}, screen.Size());
}

Rect RectTransform::AnchorBox() const
{
    const Rect parent = ParentRect();
    return {parent.min + parent.Size() * _anchors.min, parent.min + parent.Size() * _anchors.max};
}

// The first widget that offers a natural size decides. It fills in just the axes that content gave
// no size for and that don't stretch. Without such a widget, and with no anchor or size from
// content, the rectangle fills its parent.
void RectTransform::TakeNaturalSize()
{
    std::optional<Vec2> natural;
    for (const auto& component : GetNode().Components()) {
        if (const auto* widget = dynamic_cast<const Widget*>(component.get()); widget && !natural) {
            natural = widget->NaturalSize();
        }
    }
    if (!natural && !_authored.anchor && !_authored.width && !_authored.height) {
        _anchors = WholeParent;
    }
    if (natural && !_authored.width && !Stretches(&Vec2::x)) {
        _sizeDelta.x = natural->x;
    }
    if (natural && !_authored.height && !Stretches(&Vec2::y)) {
        _sizeDelta.y = natural->y;
    }
}

void RectTransform::Resize(Vec2 size)
{
    // Sizes that differ only by rounding would keep two layouts answering each other.
    constexpr float Negligible = 0.01f;
    // Margins wider than the parent would make the size negative, so it ends at zero.
    size = Max(size, {});
    if (Distance(size, _size) < Negligible) {
        return;
    }
    // Has to be stored before PlaceBelow, because the rectangles below read it through LocalRect.
    // The parent's widgets hear of it last, when everything underneath has settled.
    _size = size;
    PlaceBelow(GetNode());
    TellWidgets(GetNode(), &Widget::OnResized);
    if (const Node* parent = GetNode().Parent()) {
        TellWidgets(*parent, &Widget::OnChildResized);
    }
}

TUCKAWAY_COMPONENT(RectTransform);
TUCKAWAY_SHORTHAND(rect, RectTransform, "anchor");

}  // namespace tuckaway
