#pragma once

#include "engine/scene/Scene.h"

namespace tuckaway {

/// Copies of a template that are used again and again. It grows on demand; a spare one is inactive.
template <class T>
class Pool {
public:
    Pool(Scene& scene, Template which) : _scene(scene), _template(std::move(which)) {}

    /// Active, and the last child of `parent` (or of the scene's root) with the local transform it last had.
    T& Spawn(Node* parent = nullptr)
    {
        std::erase_if(_spare, [](const Ref<T>& item) { return !item; });
        if (_spare.empty()) {
            T& item = _scene.Instantiate<T>(_template, parent);
            item.GetNode().SetActive(true);
            return item;
        }
        T& item = *_spare.back();
        _spare.pop_back();
        item.GetNode().SetParent(parent ? *parent : _scene.Root(), false);
        item.GetNode().SetActive(true);
        return item;
    }

    /// Its tasks and tweens go on unless it stops them, as in `OnDisabled`.
    void Despawn(T& item)
    {
        if (std::find(_spare.begin(), _spare.end(), &item) == _spare.end()) {
            _spare.emplace_back(item);
            item.GetNode().SetActive(false);
            item.GetNode().SetParent(_scene.Root(), false);
        }
    }

    /// Makes them now, so that none has to be made in the middle of play.
    void AddSpares(int count)
    {
        for (int made = 0; made < count; ++made) {
            Despawn(_scene.Instantiate<T>(_template));
        }
    }

private:
    Scene& _scene;
    Template _template;
    std::vector<Ref<T>> _spare;
};

/// For a scene's installer. Whoever needs the pool takes a `Pool<T>&`.
template <class T>
void BindPool(Container& container, Template which)
{
    container.Bind<Pool<T>>([which](Container& c) { return std::make_unique<Pool<T>>(c.Get<Scene>(), which); });
}

}  // namespace tuckaway
