/*
 * Ties a tree of nodes to its own service container and grows it at run time. Templates and loose
 * descriptions both end up in `Build`, which lets a `SceneBuilder` fill a new child.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"

namespace tuckaway {

Scene::Scene(SceneManager& manager, std::string name, Container& parentServices)
    : _manager(manager), _name(std::move(name)), _services(std::make_unique<Container>(&parentServices)),
      _root(new Node(_name))
{
    _root->_scene = this;
    _services->BindInstance(*this);
}

Scene::~Scene() = default;

Node& Scene::Instantiate(const Template& which, Node* parent)
{
    return Build(*_services->Get<TemplateLibrary>().Get(which), parent);
}

Node& Scene::InstantiateDescribed(Value description, Node* parent)
{
    return Build(_services->Get<TemplateLibrary>().Unfold(std::move(description)), parent);
}

Node& Scene::Build(const Value& unfolded, Node* parent)
{
    Node& node = (parent ? *parent : *_root).CreateChild();
    try {
        SceneBuilder(node, *_services).Build(unfolded);
    } catch (...) {
        // A failed build leaves no half-made node. Without `Detach`, the parent would keep a
        // pointer to the deleted child.
        node.Detach();
        delete &node;
        throw;
    }
    return node;
}

}  // namespace tuckaway
