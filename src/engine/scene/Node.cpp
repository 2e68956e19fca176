/*
 * Keeps a tree in which each node owns its children through raw pointers, and derives world
 * transforms and activity from the ancestors. Transform setters only mark a subtree as moved, and
 * a matrix is computed when it is next asked for. Activity is pushed down at once instead:
 * `UpdateActivity` sets the flags of the whole subtree and then tells the components.
 */
#include "engine/scene/Node.h"

#include "engine/core/Strings.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"

namespace tuckaway {

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node()
{
    // A child does not take itself out of its parent's list, so whoever deletes a single node must
    // call `Detach` first.
    for (Node* child : _children) {
        delete child;
    }
}

std::string Node::Path() const
{
    return _parent ? _parent->Path() + "/" + _name : _name;
}

Scene& Node::GetScene() const
{
    // Only the root holds `_scene`, so the node must hang in a scene's tree here.
    return _parent ? _parent->GetScene() : *_scene;
}

void Node::SetActive(bool active)
{
    if (std::exchange(_active, active) != active) {
        UpdateActivity();
        if (_parent) {
            // The parent hears of the flag itself, even when an inactive ancestor leaves the
            // activity in the hierarchy as it was.
            _parent->NotifyChildrenChanged();
        }
    }
}

void Node::Destroy()
{
    GetScene().Manager().DestroyLater(*this);
}

void Node::SetParent(Node& parent, bool stayInPlace)
{
    for (const Node* ancestor = &parent; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == this) {
            throw std::logic_error(Path() + " cannot be its own ancestor");
        }
    }
    // Read before `Detach`, after which these would be worked out without the old parent.
    const Vec2 position = Position();
    const Vec2 scale = Scale();
    const float rotation = Rotation();

    Detach();
    _parent = &parent;
    parent._children.push_back(this);
    MarkMoved();
    if (stayInPlace) {
        SetPosition(position);
        SetRotation(rotation);
        // World scale 2 under a parent of scale 4 becomes local scale 0.5. If either axis of the
        // parent is zero there is nothing to divide by, and the local scale stays.
        if (const Vec2 outer = parent.Scale(); outer.x != 0 && outer.y != 0) {
            SetLocalScale({scale.x / outer.x, scale.y / outer.y});
        }
    }
    for (Component* component : GetAllInChildren<Component>(true)) {
        if (component->_created) {
            component->OnParentChanged();
        }
    }
    // `Detach` left the activity flags alone, so a move between two active parents switches
    // nothing off and on.
    UpdateActivity();
    parent.NotifyChildrenChanged();
}

Node& Node::CreateChild(std::string name)
{
    Node& child = *_children.emplace_back(new Node(std::move(name)));
    child._parent = this;
    child._layer = _layer;
    child._activeInHierarchy = _activeInHierarchy;
    NotifyChildrenChanged();
    return child;
}

int Node::SiblingIndex() const
{
    if (!_parent) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Node::SetSiblingIndex(int index)
{
    if (_parent) {
        auto& siblings = _parent->_children;
        std::erase(siblings, this);
        // Clamped after the removal: index 5 for A in A, B, C becomes 2 and gives B, C, A.
        siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
        _parent->NotifyChildrenChanged();
    }
}

void Node::SetAsLastSibling()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Node* Node::Find(std::string_view path) const
{
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // The queue makes the search breadth first, so the nearest match wins. Later parts of the path
    // are sought below that match only, without going back to another node of the same name.
    std::vector<Node*> queue = _children;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (node->_name == name) {
            return slash == std::string_view::npos ? node : node->Find(path.substr(slash + 1));
        }
        queue.insert(queue.end(), node->_children.begin(), node->_children.end());
    }
    return nullptr;
}

void Node::SetLocalPosition(Vec2 position)
{
    _localPosition = position;
    MarkMoved();
}

void Node::SetLocalRotation(float degrees)
{
    _localRotation = degrees;
    MarkMoved();
}

void Node::SetLocalScale(Vec2 scale)
{
    _localScale = scale;
    MarkMoved();
}

void Node::SetPosition(Vec2 position)
{
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

float Node::Rotation() const
{
    // Degrees add up without wrapping: 270 below 180 gives 450.
    return _localRotation + (_parent ? _parent->Rotation() : 0);
}

void Node::SetRotation(float degrees)
{
    SetLocalRotation(degrees - (_parent ? _parent->Rotation() : 0));
}

Vec2 Node::Scale() const
{
    return _parent ? _parent->Scale() * _localScale : _localScale;
}

int Node::CountNodes() const
{
    int count = 1;
    for (const Node* child : _children) {
        count += child->CountNodes();
    }
    return count;
}

void Node::ThrowMissing(std::string_view typeName) const
{
    throw std::logic_error(fmt::format("{} has no {}", Path(), typeName));
}

void Node::AddComponent(std::unique_ptr<Component> component)
{
    Component& added = *_components.emplace_back(std::move(component));
    added._node = this;
    GetScene().Manager().Awaken({&added});
}

void Node::Detach()
{
    if (Node* parent = std::exchange(_parent, nullptr)) {
        std::erase(parent->_children, this);
        parent->NotifyChildrenChanged();
    }
}

void Node::MarkMoved()
{
    // A matrix is only ever brought up to date after its parent's, so below a marked node all are marked.
    if (!std::exchange(_moved, true)) {
        for (Node* child : _children) {
            child->MarkMoved();
        }
    }
}

void Node::UpdateMatrix() const
{
    const Matrix local = Matrix::From(_localPosition, _localRotation, _localScale);
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _moved = false;
}

void Node::UpdateActivity()
{
    if (_activeInHierarchy == (_active && (!_parent || _parent->_activeInHierarchy))) {
        return;
    }
    // All the flags first, so that a component's step sees the whole tree as it now is.
    SpreadActivity();
    // Children whose own flag is off are skipped, as they were inactive before and still are. This
    // node's components are collected whatever its flag, so they also learn of being switched off.
    for (Component* component : GetAllInChildren<Component>()) {
        component->UpdateActivity();
    }
}

void Node::SpreadActivity()
{
    _activeInHierarchy = _active && (!_parent || _parent->_activeInHierarchy);
    for (Node* child : _children) {
        child->SpreadActivity();
    }
}

void Node::NotifyChildrenChanged() const
{
    for (const auto& component : _components) {
        // While a scene is being built, a slot may still be empty or its component not yet
        // created.
        if (component && component->_created) {
            component->OnChildrenChanged();
        }
    }
}

}  // namespace tuckaway
