#pragma once

#include "engine/core/TypeId.h"

#include <unordered_map>

namespace tuckaway {

/// The views of the boot and UI scenes, by type. Both scenes stay for the whole run, so a view that was found may be
/// kept. They are all registered before any of them is created, but not yet while they are constructed.
class UiService {
public:
    /// A second view of one type is refused, with an error in the log.
    template <class T>
    void Register(T& view)
    {
        Add(IdOf<T>(), &view);
    }

    /// Throws when nothing is registered under exactly that type.
    template <class T>
    T& Get() const
    {
        return *static_cast<T*>(Find(IdOf<T>()));
    }

private:
    void Add(TypeId type, void* view);
    void* Find(TypeId type) const;

    std::unordered_map<TypeId, void*> _views;
};

}  // namespace tuckaway
