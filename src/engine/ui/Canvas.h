#pragma once

#include "engine/ui/Widget.h"

namespace tuckaway {

/// Widgets are seen and touched only below a canvas, and only while every canvas above them is enabled. Disabling one
/// leaves its nodes active. A nested canvas is drawn in its place in the tree, unless it has an order of its own.
class Canvas final : public Widget {
public:
    void Describe(Fields& fields) override;

    /// Higher is in front. Of two equal ones, the younger is.
    int SortingOrder() const { return _order.value_or(0); }
    void SetSortingOrder(int order) { _order = order; }

    /// Whether it is drawn apart from its ancestors.
    bool IsLayer() const;
    bool IsShown() const;

protected:
    void OnBuilt() override;

private:
    std::optional<int> _order;
};

}  // namespace tuckaway
