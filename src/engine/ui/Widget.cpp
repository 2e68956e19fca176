/*
 * Gives a widget its node's rectangle, adding one where needed, and queues it for layout at most
 * once until `RebuildLayouts` clears its flag.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/UiRoot.h"

namespace tuckaway {

void Widget::OnBuilt()
{
    auto* rect = GetNode().TryGet<RectTransform>();
    _rect = rect ? rect : &GetNode().Add(std::make_unique<RectTransform>());
}

void Widget::RequestArrange()
{
    if (!std::exchange(_arrangeRequested, true)) {
        UiRoot::Current()._toArrange.emplace_back(this);
    }
}

}  // namespace tuckaway
