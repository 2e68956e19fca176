/*
 * Looks up, by the names that content uses, how to make a component, and which field of which
 * component a shorthand key stands for. The templated `Add` takes the name and the installer flag
 * from the class itself.
 */
#pragma once

#include "engine/container/Container.h"

#include <string>

namespace tuckaway {

class Component;
class Installer;

/// The component classes that content can name. `TUCKAWAY_COMPONENT` and `TUCKAWAY_SHORTHAND` fill it.
class ComponentRegistry {
public:
    struct Type {
        Component* (*make)(Container&);
        bool isInstaller;
    };

    struct Shorthand {
        std::string component;
        std::string field;
    };

    template <class T>
    static bool Add()
    {
        // `release` gives up ownership, so the caller of `make` must adopt the pointer.
        return Add(TypeName<T>(), {[](Container& container) -> Component* { return container.Create<T>().release(); },
                                   std::is_base_of_v<Installer, T>});
    }
    static bool AddShorthand(std::string_view key, std::string_view component, std::string_view field);

    static const Type* Find(std::string_view name);
    static const Shorthand* FindShorthand(std::string_view key);

private:
    static bool Add(std::string_view name, Type type);
};

}  // namespace tuckaway
