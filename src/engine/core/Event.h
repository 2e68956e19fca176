#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

namespace tuckaway {

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    ~EventBase();
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    /// Removes every handler of that subscriber.
    void Unsubscribe(const Object* subscriber) { Remove(*subscriber, nullptr); }

    template <class Class, class Method>
    void Unsubscribe(const Object* subscriber, Method Class::* method)
    {
        const MethodKey key = KeyOf(method);
        Remove(*subscriber, &key);
    }

    void UnsubscribeAll();
    bool HasSubscribers() const;

protected:
    using MethodKey = std::array<unsigned char, sizeof(&EventBase::UnsubscribeAll)>;

    struct Handler {
        virtual ~Handler() = default;
        bool IsLive() const { return !removed && subscriber->alive; }

        std::shared_ptr<const Lifetime> subscriber;
        MethodKey method{};
        bool removed = false;
    };

    template <class Method>
    static MethodKey KeyOf(Method method)
    {
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    void Add(const Object& subscriber, const MethodKey& method, Handler* adopted);
    void Remove(const Object& subscriber, const MethodKey* method);
    void Dispatch(void (*call)(Handler&, void*), void* arguments) const;

private:
    std::vector<std::shared_ptr<Handler>> _handlers;
};

/// Handlers run in the order they subscribed, and may subscribe, unsubscribe, raise and destroy meanwhile: one
/// added during a raise misses it, and one removed is not called any more. A subscription ends with either end.
///
///     _player.CoinsChanged.Subscribe(this, &HUD::ShowCoins);
///     _close->Clicked.Subscribe(this, [this] { Hide(); });
///
/// A handler takes all of the arguments or none of them, and what it returns (a `Task`, say) is dropped.
template <class... Args>
class Event : public EventBase {
public:
    /// A method is never subscribed twice: subscribing it again moves it to the end.
    template <class Subscriber, class Class, class Method>
    void Subscribe(Subscriber* subscriber, Method Class::* method)
    {
        Add(*subscriber, KeyOf(method), Wrap([subscriber, method]([[maybe_unused]] const Args&... arguments) {
            if constexpr (std::is_invocable_v<Method Class::*, Subscriber*, const Args&...>) {
                (subscriber->*method)(arguments...);
            } else {
                (subscriber->*method)();
            }
        }));
    }

    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    void Subscribe(const Object* subscriber, Function function)
    {
        Add(*subscriber, {}, Wrap([function = std::move(function)]([[maybe_unused]] const Args&... arguments) mutable {
            if constexpr (std::is_invocable_v<Function&, const Args&...>) {
                function(arguments...);
            } else {
                function();
            }
        }));
    }

    /// Raises `other` whenever this is raised, for as long as the subscriber that owns `other` lives.
    void Forward(const Object* subscriber, Event& other)
    {
        Subscribe(subscriber, [&other](const Args&... arguments) { other.Raise(arguments...); });
    }

    void Raise(Args... arguments) const
    {
        auto call = [&](Handler& handler) { static_cast<Callable&>(handler).Call(arguments...); };
        Dispatch([](Handler& handler, void* bound) { (*static_cast<decltype(call)*>(bound))(handler); }, &call);
    }

private:
    struct Callable : Handler {
        virtual void Call(const Args&... arguments) = 0;
    };

    template <class Function>
    static Handler* Wrap(Function function)
    {
        struct Wrapper final : Callable {
            explicit Wrapper(Function&& wrapped) : function(std::move(wrapped)) {}
            void Call(const Args&... arguments) override { function(arguments...); }
            Function function;
        };
        return new Wrapper(std::move(function));
    }
};

}  // namespace tuckaway
