/*
 * Builds nodes and components from an unfolded description in passes. All nodes come first, with
 * an empty slot for each component; then the installers are made, filled and run, then the other
 * components are made and filled, and at last all are awakened together. `_slots` carries the work
 * from pass to pass and points into the descriptions, which must therefore outlive `Build`.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/scene/Authoring.h"
#include "engine/scene/Installer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"

namespace tuckaway {

void SceneBuilder::Build(const Value& description)
{
    BuildNode(_root, description);
    // `ReadProperty` sets only each node's own flag, so the activity in the hierarchy is worked
    // out here.
    _root.SpreadActivity();

    std::vector<Installer*> installers;
    // By index, as an installer may include more nodes, and installers among them.
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        // A copy, because an `Include` during `InstallBindings` may grow `_slots` and move its
        // elements.
        if (const Slot slot = _slots[i]; slot.type->isInstaller) {
            Installer& installer = *installers.emplace_back(static_cast<Installer*>(&Make(slot)));
            installer._makeComponent = [this](std::string_view name) -> Component& { return MakeFirst(name); };
            installer._include = [this](const Template& which) -> Node& { return Include(which); };
            Fill(slot);
            installer.InstallBindings(_services);
            // Nodes included after this loop could miss the passes below, so including ends with
            // `InstallBindings`.
            installer._include = nullptr;
        }
    }
    std::vector<Component*> components;
    components.reserve(_slots.size());
    // All are made before the rest are filled, so that a field can refer to a component listed
    // later. For installers `Make` returns the one made above.
    for (const Slot& slot : _slots) {
        components.push_back(&Make(slot));
    }
    for (const Slot& slot : _slots) {
        if (!slot.type->isInstaller) {
            Fill(slot);
        }
    }
    if (!installers.empty()) {
        _services.Compose();
    }
    for (Installer* installer : installers) {
        // The callback captures this builder, so it must not outlast the build.
        installer->_makeComponent = nullptr;
        installer->OnComposed(_services);
    }
    _root.GetScene().Manager().Awaken(components);
}

void SceneBuilder::BuildNode(Node& node, const Value& description)
{
    for (std::size_t i = 0; i < description.Keys().size(); ++i) {
        const std::string& key = description.Keys()[i];
        try {
            ReadProperty(node, key, description.Items()[i]);
        } catch (const DataError& error) {
            throw error.InField(key);
        }
    }
    // Applied after all the keys, so their order does not matter: scale (2, 3) with a flip becomes
    // (-2, 3).
    if (const Value* flip = description.Find("flip"); flip && flip->AsBool()) {
        node.SetLocalScale(node.LocalScale() * Vec2{-1, 1});
    }
    if (const Value* children = description.Find("children")) {
        for (const Value& child : children->Items()) {
            BuildNode(node.CreateChild(), child);
        }
    }
}

Node& SceneBuilder::Include(const Template& which)
{
    // Held in `_included`, since the new slots point into the description until they are filled.
    const Value& description = *_included.emplace_back(_services.Get<TemplateLibrary>().Get(which));
    Node& node = _root.CreateChild();
    BuildNode(node, description);
    node.SpreadActivity();
    return node;
}

void SceneBuilder::ReadProperty(Node& node, const std::string& key, const Value& value)
{
    if (key == "at") {
        node.SetLocalPosition(FromValue<Vec2>(value));
    } else if (key == "name") {
        node.SetName(value.AsText());
    } else if (key == "scale") {
        node.SetLocalScale(FromValue<Vec2>(value));
    } else if (key == "rotation") {
        node.SetLocalRotation(FromValue<float>(value));
    } else if (key == "active") {
        // Set directly, as `SetActive` would spread the change and notify the parent in a
        // half-built tree.
        node._active = value.AsBool();
    } else if (key == "layer") {
        node.SetLayer(FromValue<Layer>(value));
    } else if (const auto* type = ComponentRegistry::Find(key)) {
        // The index is that of the empty slot added next, so components keep the order of their
        // keys.
        _slots.push_back({&node, node._components.size(), key, type, &value});
        node._components.emplace_back();
    } else if (key != "children" && key != "flip") {
        value.Fail("is neither a property of a node nor a component");
    }
}

Component& SceneBuilder::Make(const Slot& slot)
{
    auto& component = slot.node->_components[slot.index];
    // A service bound with `BindComponent` may have asked for this component already; making it
    // twice would replace the one in use.
    if (!component) {
        try {
            component.reset(slot.type->make(_services));
        } catch (const std::logic_error& error) {
            throw DataError(slot.fields->Place(), error.what(), std::string(slot.typeName));
        }
        component->_node = slot.node;
    }
    return *component;
}

Component& SceneBuilder::MakeFirst(std::string_view typeName)
{
    for (const Slot& slot : _slots) {
        if (slot.typeName == typeName) {
            return Make(slot);
        }
    }
    throw std::logic_error(fmt::format("{} has no {}", _root.Path(), typeName));
}

void SceneBuilder::Fill(const Slot& slot)
{
    Component& component = Make(slot);
    try {
        Fields fields(*slot.fields, {.services = &_services, .node = slot.node, .root = &_root});
        fields.Optional("enabled", component._enabled);
        component.Describe(fields);
        // Must come last, once `Describe` has asked for every field it knows.
        fields.RejectUnknown();
    } catch (const DataError& error) {
        throw error.InField(slot.typeName);
    }
}

}  // namespace tuckaway
