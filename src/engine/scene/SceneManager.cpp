/*
 * Owns the loaded scenes and drives their components from creation to destruction. A load puts a
 * scene in the list and has SceneBuilder fill it, undoing the whole scene if that throws.
 * Components wait in a starting queue until RunFirstFrames moves them into the two update lists,
 * which RunStep then walks. Destruction is put off: doomed nodes and scenes wait for
 * DestroyDoomed, which runs last steps while the tree is whole, then ends lifetimes, then frees
 * memory.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Guarded.h"
#include "engine/core/Waits.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/TemplateLibrary.h"

namespace tuckaway {

SceneManager::SceneManager(Container& project, TemplateLibrary& templates) : _project(project), _templates(templates)
{
    // Persistent() returns the front of the list, so this scene must be added before any other.
    _scenes.push_back(std::make_unique<Scene>(*this, "Persistent", project));
}

SceneManager::~SceneManager() = default;

Scene* SceneManager::Find(std::string_view name) const
{
    // Nothing here keeps names unique; of two scenes with the same name, the one loaded first is
    // found.
    for (const auto& scene : _scenes) {
        if (scene->Name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

Scene& SceneManager::Load(const std::string& name)
{
    return Build(name, _templates.LoadScene(name));
}

// The name is taken by value because the coroutine still needs it after suspending, when a
// caller's string may be gone.
Task<> SceneManager::LoadAsync(std::string name)
{
    _loadProgress = 0;
    co_await NextFrame();
    Value description = _templates.LoadScene(name);
    _loadProgress = 0.5f;
    co_await NextFrame();
    _loadProgress = 1;
    Build(name, std::move(description));
}

Task<> SceneManager::Unload(std::string name)
{
    const Ref<Scene> scene = Find(name);
    if (!scene) {
        throw std::logic_error(fmt::format("the scene {} is not loaded", name));
    }
    _doomedScenes.push_back(scene);
    co_await Until([scene] { return !scene; });
}

int SceneManager::CountNodes() const
{
    int count = 0;
    for (const auto& scene : _scenes) {
        count += scene->Root().CountNodes();
    }
    return count;
}

Scene& SceneManager::Build(const std::string& name, Value description)
{
    Container* parentServices = &_project;
    // Taken out rather than read, so that the builder does not meet the key as part of the root
    // node.
    if (const Value parentName = description.Take("parentScene"); !parentName.IsNull()) {
        const Scene* parent = Find(parentName.AsText());
        if (!parent) {
            throw DataError(parentName.Place(), "that scene is not loaded", "parentScene");
        }
        parentServices = &parent->Services();
    }
    // Listed before it is filled, so the scene can already be found by name during its build. The
    // pointer keeps its address steady when further loads grow the list.
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(*this, name, *parentServices));
    try {
        SceneBuilder(scene.Root(), scene.Services()).Build(description);
    } catch (...) {
        Remove(scene);
        throw;
    }
    return scene;
}

void SceneManager::Awaken(const std::vector<Component*>& components)
{
    // Separate passes, so that every component has had OnBuilt before the first OnCreated, and all
    // have had OnCreated before any is marked created and its activity is worked out.
    for (Component* component : components) {
        Guarded([component] { component->OnBuilt(); });
    }
    for (Component* component : components) {
        Guarded([component] { component->OnCreated(); });
    }
    for (Component* component : components) {
        component->_created = true;
    }
    for (Component* component : components) {
        component->UpdateActivity();
    }
}

void SceneManager::RunFirstFrames()
{
    // By index, as a first frame may enable more components.
    for (std::size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i].Get();
        // The exchange comes last: a component that is not working now is not marked as started,
        // so queueing it again can still give it a first frame. One queued twice gets only one.
        if (component && component->_working && !std::exchange(component->_started, true)) {
            _updating.push_back(component);
            _updatingLate.push_back(component);
            Guarded([component] { component->OnFirstFrame(); });
        }
    }
    _starting.clear();
}

void SceneManager::TickServices()
{
    // By index, as a tick that loads a scene may move the list's storage; the new scene is then
    // ticked in the same pass.
    for (std::size_t i = 0; i < _scenes.size(); ++i) {
        _scenes[i]->Services().Tick();
    }
}

void SceneManager::Update()
{
    RunStep(_updating, &Component::Update, &Component::_updates);
}

void SceneManager::LateUpdate()
{
    RunStep(_updatingLate, &Component::LateUpdate, &Component::_updatesLate);
}

void SceneManager::RunStep(std::vector<Component*>& components, void (Component::*step)(), bool Component::* wanted)
{
    for (Component* component : components) {
        if (component->_working) {
            Guarded([&] { (component->*step)(); });
        }
    }
    // The flag is read after the steps, so a step that clears it drops its component at once. A
    // component that is merely not working keeps its place.
    std::erase_if(components, [wanted](const Component* component) { return !(component->*wanted); });
}

void SceneManager::DestroyDoomed()
{
    while (!_doomedNodes.empty() || !_doomedScenes.empty()) {
        // The queue is emptied before the walk, so whatever a last step dooms lands in a fresh one
        // and the outer loop comes round for it. A node that went with its parent leaves an empty
        // reference and is skipped.
        for (const Ref<Node>& doomed : std::exchange(_doomedNodes, {})) {
            if (Node* node = doomed.Get()) {
                RunLastSteps(*node);
                EndLifetimes(*node);
                node->Detach();
                delete node;
            }
        }
        for (const Ref<Scene>& doomed : std::exchange(_doomedScenes, {})) {
            if (doomed) {
                Remove(*doomed);
            }
        }
    }
}

void SceneManager::UnloadAll()
{
    // From the back, as a parent scene has to be loaded before the scenes that stand on its
    // services, and so must outlast them.
    while (!_scenes.empty()) {
        Remove(*_scenes.back());
    }
}

void SceneManager::RunLastSteps(Node& node)
{
    // Again and again, as a last step may put more under the node.
    for (bool anyLeft = true; std::exchange(anyLeft, false);) {
        for (Component* component : node.GetAllInChildren<Component>(true)) {
            // Marked first, so no component gets its last step twice. One that was never created
            // is marked too, but gets no OnDestroyed.
            if (!std::exchange(component->_destroyed, true) && component->_created) {
                anyLeft = true;
                component->UpdateActivity();
                Guarded([component] { component->OnDestroyed(); });
            }
        }
    }
    const auto isDestroyed = [](const Component* component) { return component->_destroyed; };
    // These lists hold plain pointers and would dangle once the node is freed; the starting queue
    // holds references and needs no such sweep.
    std::erase_if(_updating, isDestroyed);
    std::erase_if(_updatingLate, isDestroyed);
}

void SceneManager::EndLifetimes(Node& node)
{
    for (const auto& component : node._components) {
        if (component) {
            component->EndLifetime();
        }
    }
    for (Node* child : node._children) {
        EndLifetimes(*child);
    }
    node.EndLifetime();
}

void SceneManager::Remove(Scene& scene)
{
    scene.Services().Dispose();
    RunLastSteps(scene.Root());
    EndLifetimes(scene.Root());
    scene.EndLifetime();
    const auto found = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    // Held until the function returns, so the scene's destructor runs when the list no longer
    // contains it.
    const std::unique_ptr<Scene> removed = std::move(*found);
    _scenes.erase(found);
}

}  // namespace tuckaway
