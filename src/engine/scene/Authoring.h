#pragma once

// What the source file of a component includes to take part in content.

#include "engine/container/Container.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

/// Lets content use a component by its class name. Put it at the end of the class's source file.
#define TUCKAWAY_COMPONENT(Type) static const bool Type##IsRegistered = ::tuckaway::ComponentRegistry::Add<Type>()

/// Lets a node say `key: value` for `Type: {field: value}`, and `key: {…}` for `Type: {…}`.
#define TUCKAWAY_SHORTHAND(key, Type, field)                                                                           \
    static const bool key##IsShorthand = ::tuckaway::ComponentRegistry::AddShorthand(#key, #Type, field)

namespace tuckaway {

/// The node that a field names: "." is the component's own and ".." its parent; any other name or path is looked
/// for below the component's node, then below its parent, and so on outwards.
Node& FindReferencedNode(const Value& value, const Reading& reading);

/// A node, or a component on it. Null leaves it empty.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Value& value, Ref<T>& result, const Reading& reading)
    {
        if (value.IsNull()) {
            result = nullptr;
        } else if constexpr (std::is_same_v<T, Node>) {
            result = FindReferencedNode(value, reading);
        } else if (result = FindReferencedNode(value, reading).template TryGet<T>(); !result) {
            value.Fail(fmt::format("the node '{}' has no {}", value.AsText(), TypeName<T>()));
        }
    }
};

/// A list of names, or "Name/*" for all of that node's children ("./*" for its own).
template <class T>
struct Codec<std::vector<Ref<T>>> {
    static void Read(const Value& value, std::vector<Ref<T>>& result, const Reading& reading)
    {
        if (!value.IsText() || !value.AsText().ends_with("/*")) {
            return detail::ListCodec<std::vector<Ref<T>>>::Read(value, result, reading);
        }
        Value parent = value.AsText().substr(0, value.AsText().size() - 2);
        parent.SetPlace(value);
        result.clear();
        for (Node* child : FindReferencedNode(parent, reading).Children()) {
            if constexpr (std::is_same_v<T, Node>) {
                result.emplace_back(child);
            } else if (T* component = child->TryGet<T>()) {
                result.emplace_back(component);
            }
        }
    }
};

template <>
struct Codec<Template> {
    static void Read(const Value& value, Template& result, const Reading& reading);
};

template <>
struct Codec<Layer> {
    static void Read(const Value& value, Layer& result, const Reading&) { result = Layer(value.AsText()); }
};

}  // namespace tuckaway
