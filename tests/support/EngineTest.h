#pragma once

#include "engine/Engine.h"
#include "support/Folders.h"
#include "support/VirtualTimeTest.h"

namespace tuckaway {

/// The whole engine on a virtual clock, with the game's baked content. Nothing is drawn until `engine.Capture()`.
class EngineTest : public VirtualTimeTest {
protected:
    Runtime& GetRuntime() override { return Get<Runtime>(); }

    template <class Service>
    Service& Get()
    {
        return engine.Services().Get<Service>();
    }

    Engine engine{time, {.content = BakedContent()}};
};

}  // namespace tuckaway
