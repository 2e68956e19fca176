/*
 * Keeps handlers in a list of shared pointers and calls them in order. A handler counts only while
 * its subscriber lives and its removed flag is unset; dead ones are swept out at the next Add or
 * Remove.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace tuckaway {

EventBase::~EventBase()
{
    UnsubscribeAll();
}

void EventBase::UnsubscribeAll()
{
    for (const auto& handler : _handlers) {
        // A Dispatch under way holds its own copy of the list, so clearing this one is not enough
        // to stop it.
        handler->removed = true;
    }
    _handlers.clear();
}

bool EventBase::HasSubscribers() const
{
    return std::any_of(_handlers.begin(), _handlers.end(), [](const auto& handler) { return handler->IsLive(); });
}

void EventBase::Add(const Object& subscriber, const MethodKey& method, Handler* adopted)
{
    std::shared_ptr<Handler> handler(adopted);
    handler->subscriber = subscriber.GetLifetime();
    handler->method = method;
    if (method != MethodKey{}) {
        Remove(subscriber, &method);
    } else {
        std::erase_if(_handlers, [](const auto& other) { return !other->IsLive(); });
    }
    _handlers.push_back(std::move(handler));
}

void EventBase::Remove(const Object& subscriber, const MethodKey* method)
{
    for (const auto& handler : _handlers) {
        // A null method matches every handler of the subscriber.
        if (handler->subscriber == subscriber.GetLifetime() && (!method || handler->method == *method)) {
            handler->removed = true;
        }
    }
    std::erase_if(_handlers, [](const auto& handler) { return !handler->IsLive(); });
}

void EventBase::Dispatch(void (*call)(Handler&, void*), void* arguments) const
{
    // A copy, because a handler may change the list or destroy the event itself.
    const auto handlers = _handlers;
    // Reads no member from here on, since a handler may have destroyed the event.
    for (const auto& handler : handlers) {
        if (handler->IsLive()) {
            call(*handler, arguments);
        }
    }
}

}  // namespace tuckaway
