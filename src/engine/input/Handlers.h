#pragma once

#include "engine/core/Guarded.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace tuckaway {

/// What ends a press or a drag must also reach a handler that was switched off meanwhile.
enum class Reach { OnlyEnabled, AlsoDisabled };

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Node* node, Reach reach = Reach::OnlyEnabled)
{
    std::vector<Ref<Handler>> handlers;
    for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
        Component* component = node->Components()[i].get();
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && (reach == Reach::AlsoDisabled || component->IsActiveAndEnabled())) {
            handlers.emplace_back(handler);
        }
    }
    return handlers;
}

/// The node itself or its nearest ancestor with a handler of that kind.
template <class Handler>
Node* FindHandlerNode(Node* node)
{
    while (node && HandlersOn<Handler>(node).empty()) {
        node = node->Parent();
    }
    return node;
}

template <class Handler>
void SendToHandlers(const Node* node, void (Handler::*step)(const PointerEvent&), const PointerEvent& event,
                    Reach reach = Reach::OnlyEnabled)
{
    for (const Ref<Handler>& handler : HandlersOn<Handler>(node, reach)) {
        Guarded([&] { ((*handler).*step)(event); });
    }
}

}  // namespace tuckaway
