/*
 * Centres an element in a scroll view by turning its distance from the middle into a share of the
 * scrollable length and taking that from the scroll position.
 */
#include "game/Helpers/ScrollToCenterElementScrollRect.h"

#include <stdexcept>

namespace tuckaway::ScrollToCenterElementScrollRect {

Rect TransformBoundsTo(const RectTransform* source, const Node& target)
{
    return source ? source->BoundsIn(target) : Rect{};
}

float NormalizeScrollDistance(const ScrollView& scrollView, int axis, float distance)
{
    if (axis < 0 || axis > 2) {
        throw std::out_of_range("Invalid Vector3 index!");
    }
    const Vec2 hidden = scrollView.ContentBounds().Size() - scrollView.GetRectTransform().Size();
    const float lengths[] = {hidden.x, hidden.y, 0};
    // The depth has length 0, so the result there is infinite, or NaN for a distance of 0.
    return distance / lengths[axis];
}

void ScrollToCenter(ScrollView& scrollView, const RectTransform& target)
{
    // With content 1000 high in a view 400 high, 600 are hidden: a target 150 below the middle
    // gives 150 / 600 = 0.25, and a position of 0.75 becomes 0.5.
    const float position = scrollView.VerticalNormalizedPosition();
    const float distance = scrollView.GetRectTransform().LocalRect().Center().y -
                           TransformBoundsTo(&target, scrollView.GetNode()).Center().y;
    // Content exactly as high as the view has no share to give.
    if (const float share = NormalizeScrollDistance(scrollView, 1, distance); std::isfinite(share)) {
        scrollView.SetVerticalNormalizedPosition(Clamp01(position - share));
    }
}

}  // namespace tuckaway::ScrollToCenterElementScrollRect
