/*
 * Owns what runs without a screen and fixes the order of a frame. Services and scenes come from
 * one container, and the scene manager is fetched at once so that each step can reach it directly.
 */
#include "engine/Runtime.h"

#include "engine/Application.h"
#include "engine/core/Guarded.h"
#include "engine/scene/TemplateLibrary.h"

namespace tuckaway {

Runtime::Runtime(const ITimeSource& time, std::uint64_t seed, std::filesystem::path content)
    : _clock(time), _random(seed), _content{std::move(content)}
{
    _project.BindInstance(*this);
    _project.BindInstance(_content);
    _project.BindInstance(_random);
    _project.Bind<Application>();
    _project.Bind<TemplateLibrary>();
    _project.Bind<SceneManager>();
    _scenes = &_project.Get<SceneManager>();
}

Runtime::~Runtime()
{
    // Raised before the scenes are unloaded, so that listeners can still reach what is in them.
    Guarded([this] { _project.Get<Application>().Quitting.Raise(); });
    _scenes->UnloadAll();
}

void Runtime::Step()
{
    _clock.BeginFrame();
    Guarded([this] { FrameStarted.Raise(); });
    _scenes->RunFirstFrames();
    _project.Tick();
    _scenes->TickServices();
    _scenes->Update();
    _tweens.Advance();
    _scheduler.Run();
    _scenes->LateUpdate();
    _scenes->DestroyDoomed();
    Guarded([this] { FrameEnded.Raise(); });
}

}  // namespace tuckaway
