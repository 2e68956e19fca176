#pragma once

#include "engine/core/Object.h"
#include "engine/core/TypeId.h"

#include <concepts>
#include <cstddef>

namespace tuckaway {

[[noreturn]] void ThrowNullRef(std::string_view typeName);

/// A pointer that reads null once its target is destroyed. `T` is an `Object`, or an interface that the target
/// implements. Using a null one throws, which ends the running task or step and not the game.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : _target(target), _lifetime(target ? dynamic_cast<const Object&>(*target).GetLifetime() : nullptr)
    {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target)
    {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get())
    {}

    T* Get() const { return _lifetime && _lifetime->alive ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const
    {
        if (!*this) {
            ThrowNullRef(TypeName<T>());
        }
        return *_target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::shared_ptr<const Lifetime> _lifetime;
};

}  // namespace tuckaway
