#pragma once

#include "engine/container/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <functional>

namespace tuckaway {

/// Binds a scene's services. A scene's installers are made and run before its other components are, so their own
/// fields cannot name those: templates and plain values only.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;

    /// When all components and services exist and are filled, and before any is created.
    virtual void OnComposed(Container&) {}

protected:
    /// Binds the scene's first `T`, which must be the component's own class.
    template <class T>
    Container::Binding<T> BindComponent(Container& container)
    {
        return container.BindLookUp<T>([this]() -> T& { return static_cast<T&>(MakeComponent(TypeName<T>())); })
            .Eagerly();
    }

    /// In `InstallBindings`: a copy of the template as the root's last child, built with the scene as though the
    /// scene's file listed it there. So its fields may name nodes anywhere in the scene, and its components are made,
    /// filled and started together with the scene's own, unlike those of `Scene::Instantiate`.
    Node& Include(const Template& which) const
    {
        if (!_include) {
            throw std::logic_error("a template can only be included while the bindings are installed");
        }
        return _include(which);
    }

private:
    friend class SceneBuilder;

    Component& MakeComponent(std::string_view typeName) const { return _makeComponent(typeName); }

    std::function<Component&(std::string_view)> _makeComponent;
    std::function<Node&(const Template&)> _include;
};

}  // namespace tuckaway
