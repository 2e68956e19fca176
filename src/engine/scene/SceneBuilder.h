#pragma once

#include "engine/data/Value.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

#include <memory>

namespace tuckaway {

/// Turns one unfolded description into nodes and components. The nodes come first; then the installers, which may add
/// templates' nodes; then the other components, earlier when a service asks for one; then their fields; and only then
/// their first steps.
class SceneBuilder {
public:
    SceneBuilder(Node& root, Container& services) : _root(root), _services(services) {}

    /// Throws a `DataError` for bad content, before any component has taken a step.
    void Build(const Value& description);

private:
    struct Slot {
        Node* node;
        std::size_t index;
        std::string_view typeName;
        const ComponentRegistry::Type* type;
        const Value* fields;
    };

    void BuildNode(Node& node, const Value& description);
    Node& Include(const Template& which);
    void ReadProperty(Node& node, const std::string& key, const Value& value);
    Component& Make(const Slot& slot);
    Component& MakeFirst(std::string_view typeName);
    void Fill(const Slot& slot);

    Node& _root;
    Container& _services;
    std::vector<Slot> _slots;
    /// The descriptions of included templates, which the slots point into.
    std::vector<std::shared_ptr<const Value>> _included;
};

}  // namespace tuckaway
