#pragma once

#include "engine/container/Container.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "engine/data/ContentFolder.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenPlayer.h"

namespace tuckaway {

/// The engine without a screen: time, chance, tasks, tweens, the project's container and the scenes.
/// The container starts with the runtime itself, `ContentFolder`, `SceneManager`, `Application` and `Random` bound.
class Runtime final : public Object {
public:
    Runtime(const ITimeSource& time, std::uint64_t seed, std::filesystem::path content);
    /// Raises `Application::Quitting`, unloads the scenes, and then disposes and destroys the project's services.
    ~Runtime() override;

    Container& Services() { return _project; }
    SceneManager& Scenes() { return *_scenes; }

    /// One frame: `FrameStarted`, first frames, services' ticks, updates, tweens, tasks, late updates,
    /// destruction, `FrameEnded`.
    void Step();

    /// For input.
    Event<> FrameStarted;
    /// For layout: nothing moves any more before the frame is drawn.
    Event<> FrameEnded;

private:
    Clock _clock;
    Random _random;
    Scheduler _scheduler;
    TweenPlayer _tweens;
    ContentFolder _content;
    Container _project;
    SceneManager* _scenes;
};

}  // namespace tuckaway
