#pragma once

#include "engine/container/Container.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace tuckaway {

class SceneManager;
class Value;

/// A tree of nodes and the services that live as long as it. It is bound in its own container.
class Scene final : public Object {
public:
    Scene(SceneManager& manager, std::string name, Container& parentServices);
    ~Scene() override;

    const std::string& Name() const { return _name; }
    Node& Root() const { return *_root; }
    Container& Services() const { return *_services; }
    SceneManager& Manager() const { return _manager; }

    /// Makes a copy of a template with this scene's services, under `parent` or else the root. Its components
    /// have been created and enabled when this returns.
    Node& Instantiate(const Template& which, Node* parent = nullptr);

    template <class T>
    T& Instantiate(const Template& which, Node* parent = nullptr)
    {
        return Instantiate(which, parent).Get<T>();
    }

    /// The same from a description, such as `ParseYaml` gives.
    Node& InstantiateDescribed(Value description, Node* parent = nullptr);

    /// Makes a component with this scene's services and default fields.
    template <class T>
    T& Add(Node& node)
    {
        return node.Add(_services->Create<T>());
    }

private:
    friend class SceneManager;

    Node& Build(const Value& unfolded, Node* parent);

    SceneManager& _manager;
    std::string _name;
    // Declared in this order so that the components go before the services that they took.
    std::unique_ptr<Container> _services;
    std::unique_ptr<Node> _root;
};

}  // namespace tuckaway
