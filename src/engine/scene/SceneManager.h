#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace tuckaway {

class TemplateLibrary;

/// Holds the loaded scenes, side by side, and takes their components through their steps.
class SceneManager final : public Object {
public:
    SceneManager(Container& project, TemplateLibrary& templates);
    ~SceneManager() override;

    /// A scene with no file, for what lasts the whole run.
    Scene& Persistent() const { return *_scenes.front(); }
    Scene* Find(std::string_view name) const;
    /// In the order they were loaded.
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }

    /// Loads content/scenes/<name>.yaml at once. Its services stand on the project's, or on those of the scene
    /// that its `parentScene` names.
    Scene& Load(const std::string& name);
    /// The same over the next two frames: one to read it and one to build it.
    Task<> LoadAsync(std::string name);
    /// Of the load under way, from 0 to 1; 1 when there is none.
    float LoadProgress() const { return _loadProgress; }
    /// The scene goes at the end of this frame, and the task ends in the next.
    Task<> Unload(std::string name);

    /// The active scene is the one being played; loading another does not change it.
    Scene* ActiveScene() const { return _activeScene.Get(); }
    void SetActiveScene(Scene& scene) { _activeScene = scene; }

    /// Of all scenes together.
    int CountNodes() const;

private:
    friend class Component;
    friend class Node;
    friend class Runtime;
    friend class SceneBuilder;

    Scene& Build(const std::string& name, Value description);
    void Awaken(const std::vector<Component*>& components);
    void StartLater(Component& component) { _starting.emplace_back(component); }
    void DestroyLater(Node& node) { _doomedNodes.emplace_back(node); }

    void RunFirstFrames();
    void TickServices();
    void Update();
    void LateUpdate();
    void DestroyDoomed();
    void UnloadAll();

    void RunStep(std::vector<Component*>& components, void (Component::*step)(), bool Component::* wanted);
    void RunLastSteps(Node& node);
    void EndLifetimes(Node& node);
    void Remove(Scene& scene);

    Container& _project;
    TemplateLibrary& _templates;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Ref<Scene> _activeScene;
    float _loadProgress = 1;
    std::vector<Ref<Component>> _starting;
    std::vector<Component*> _updating;
    std::vector<Component*> _updatingLate;
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Scene>> _doomedScenes;
};

}  // namespace tuckaway
