#pragma once

#include "engine/ui/ScrollView.h"

namespace tuckaway::ScrollToCenterElementScrollRect {

/// The upright box around `source` in the target's own space; empty without a source.
Rect TransformBoundsTo(const RectTransform* source, const Node& target);

/// A distance as a share of all that the view can scroll along an axis: 0 is x, 1 is y and 2 the depth, of which flat
/// content has none. Throws `std::out_of_range` for any other.
float NormalizeScrollDistance(const ScrollView& scrollView, int axis, float distance);

/// Scrolls up or down until the target is in the middle, or as near as the content's ends allow.
void ScrollToCenter(ScrollView& scrollView, const RectTransform& target);

}  // namespace tuckaway::ScrollToCenterElementScrollRect
