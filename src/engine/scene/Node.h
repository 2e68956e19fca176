#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

#include <string>

namespace tuckaway {

class Component;
class Scene;

/// A place in a scene: a name, a transform, components and children. Positions, scales and rotations (degrees,
/// counter-clockwise) are in world space unless they say local. For a widget, world space is the screen.
class Node final : public Object {
public:
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Scene/Parent/Name", for messages.
    std::string Path() const;
    Scene& GetScene() const;

    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }

    /// Its own flag. It only works while all its ancestors are active too.
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// At the end of the frame, with its components and children.
    void Destroy();

    Node* Parent() const { return _parent; }
    /// Makes it the last child. It stays where it is in the world, or else keeps its local transform.
    void SetParent(Node& parent, bool stayInPlace = true);
    /// Copy the list before a loop that adds, moves or reorders children.
    const std::vector<Node*>& Children() const { return _children; }
    Node& CreateChild(std::string name = {});
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// The nearest descendant of that name; "A/B" is the nearest B below the nearest A.
    Node* Find(std::string_view path) const;

    Vec2 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec2 position);
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

    Vec2 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    Vec2 Scale() const;

    const Matrix& LocalToWorld() const
    {
        if (_moved) {
            UpdateMatrix();
        }
        return _localToWorld;
    }
    Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Point(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Point(worldPoint); }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Adopts a component made in code (`Scene::Add` makes one with its services) and runs its first steps.
    template <class T>
    T& Add(std::unique_ptr<T> component)
    {
        T& added = *component;
        AddComponent(std::move(component));
        return added;
    }

    /// The first component that is a `T`, which may be a base or an interface.
    template <class T>
    T* TryGet() const
    {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// Throws when there is none.
    template <class T>
    T& Get() const
    {
        T* found = TryGet<T>();
        if (!found) {
            ThrowMissing(TypeName<T>());
        }
        return *found;
    }

    template <class T>
    T* GetInParents() const
    {
        T* found = TryGet<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    /// On this node or below it, depth first. An inactive child is skipped unless asked for.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const
    {
        T* found = TryGet<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            found = includeInactive || (*child)->_active ? (*child)->GetInChildren<T>(includeInactive) : nullptr;
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        Collect(found, includeInactive);
        return found;
    }

    /// This node and all below it.
    int CountNodes() const;

private:
    friend class Scene;
    friend class SceneBuilder;
    friend class SceneManager;

    explicit Node(std::string name);

    template <class T>
    void Collect(std::vector<T*>& found, bool includeInactive) const
    {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
        for (const Node* child : _children) {
            if (includeInactive || child->_active) {
                child->Collect(found, includeInactive);
            }
        }
    }

    [[noreturn]] void ThrowMissing(std::string_view typeName) const;
    void AddComponent(std::unique_ptr<Component> component);
    void Detach();
    void MarkMoved();
    void UpdateMatrix() const;
    void UpdateActivity();
    void SpreadActivity();
    void NotifyChildrenChanged() const;

    mutable Matrix _localToWorld;
    mutable bool _moved = true;
    bool _active = true;
    bool _activeInHierarchy = true;
    Layer _layer;
    Vec2 _localPosition;
    Vec2 _localScale{1, 1};
    float _localRotation = 0;
    Node* _parent = nullptr;
    Scene* _scene = nullptr;  // Only on a scene's root.
    std::string _name;
    std::vector<Node*> _children;  // Owned.
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace tuckaway
