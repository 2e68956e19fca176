/*
 * Draws the cover as a ring of triangles round the hole, and tests pointers against the same
 * rounded shape. `Core` and `Radius` define that shape for both, so a change to either moves the
 * drawn rim and the touch edge together.
 */
#include "engine/ui/Cutout.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Authoring.h"

namespace tuckaway {

namespace {

constexpr int StepsPerCorner = 12;
/// Beyond every edge of the screen, from anywhere on it.
constexpr float FarAway = 6000;

}  // namespace

void Cutout::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields.Optional("radius", _radius);
    fields.Optional("softness", _softness);
    fields.Optional("gap", _gap);
}

void Cutout::Draw(DrawList& list, const WidgetState& state)
{
    const Color color = GetColor() * state.tint;
    const Rect core = Core();
    // Counter-clockwise from the top right, in step with the angles of the rays below.
    const Vec2 corners[] = {core.max, {core.min.x, core.max.y}, core.min, {core.max.x, core.min.y}};

    // Rays of three points: where the colour begins, where it is full, and far out.
    constexpr int RayCount = 4 * (StepsPerCorner + 1);
    std::vector<ColoredPoint> points;
    std::vector<int> indices;
    for (int ray = 0; ray < RayCount; ++ray) {
        const int corner = ray / (StepsPerCorner + 1);
        // Each corner starts at the angle where the last one ended: rays 12 and 13 both point to
        // 90 degrees, but from different corners, and the gap between them is the straight edge.
        const Vec2 outwards = Vec2{1, 0}.Rotated(90.0f * static_cast<float>(ray - corner) / StepsPerCorner);
        const Vec2 rim = state.toScreen.Point(corners[corner] + outwards * Radius());
        // Made one unit long on the screen, so the soft edge keeps its width when the node is
        // scaled.
        const Vec2 away = state.toScreen.Direction(outwards).Normalized();
        points.insert(points.end(),
                      {{rim, color.WithAlpha(0)}, {rim + away * _softness, color}, {rim + away * FarAway, color}});
        for (const int band : {0, 1}) {
            const int here = 3 * ray + band;
            // The remainder joins the last ray to the first and closes the ring.
            const int next = 3 * ((ray + 1) % RayCount) + band;
            indices.insert(indices.end(), {here, here + 1, next + 1, here, next + 1, next});
        }
    }
    list.AddTriangles({}, points, indices);
}

bool Cutout::Catches(Vec2 point) const
{
    if (_gap && _gap->IsActiveAndEnabled() && _gap->BoundsIn(GetNode()).Contains(point)) {
        return false;
    }
    // A point is in the hole if it lies within the radius of the core box.
    return BlocksPointer() && Distance(point, Core().ClosestPoint(point)) > Radius();
}

Rect Cutout::Core() const
{
    return GetRectTransform().LocalRect().Expanded(-Radius());
}

float Cutout::Radius() const
{
    // Half the shorter side is the limit, or the core would turn inside out. In 200 by 100, a
    // radius of 80 becomes 50 and the core is 100 by 0.
    const float roundest = std::min(GetRectTransform().Width(), GetRectTransform().Height()) / 2;
    return std::min(_radius.value_or(roundest), roundest);
}

TUCKAWAY_COMPONENT(Cutout);

}  // namespace tuckaway
