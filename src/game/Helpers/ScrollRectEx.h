#pragma once

#include "engine/ui/ScrollView.h"

namespace tuckaway {

/// A scroll view for use inside another that scrolls the other way: a drag across its own direction goes to that one.
class ScrollRectEx final : public ScrollView {
public:
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void Forward(void (IDragHandler::*step)(const PointerEvent&), const PointerEvent& event) const;

    bool _routeToParent = false;
};

}  // namespace tuckaway
