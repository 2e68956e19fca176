#pragma once

#include "engine/Engine.h"
#include "engine/data/Yaml.h"
#include "support/Folders.h"

#include <gmock/gmock.h>

namespace tuckaway {

/// The whole engine on a virtual clock, with the game's baked content. Nothing is drawn until `engine.Capture()`.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameTime = 0.02;

    void Step()
    {
        time.Advance(FrameTime);
        engine.Step();
    }

    void Run(double seconds)
    {
        for (long frames = std::lround(seconds / FrameTime); frames > 0; --frames) {
            Step();
        }
    }

    Node& Make(const std::string& yaml, Node* parent = nullptr)
    {
        return engine.Scenes().Persistent().InstantiateDescribed(ParseYaml(yaml, "test.yaml"), parent);
    }

    template <class Service>
    Service& Get()
    {
        return engine.Services().Get<Service>();
    }

    VirtualTime time;
    Engine engine{time, {.content = BakedContent()}};
};

}  // namespace tuckaway
