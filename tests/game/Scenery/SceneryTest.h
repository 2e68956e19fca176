#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Pool.h"
#include "game/Scenery/Traffic/TownCar.h"
#include "support/EngineTest.h"

namespace tuckaway {

/// Fails a test in which an error was logged.
class SceneryTest : public EngineTest {
protected:
    void SetUp() override { BindPool<TownCar>(SceneServices(), {"scenery/town-car"}); }
    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    Container& SceneServices() { return engine.Scenes().Persistent().Services(); }
    Pool<TownCar>& TownCars() { return SceneServices().Get<Pool<TownCar>>(); }

    static const std::string& StateOf(const Node& node) { return node.GetInChildren<Animator>()->StateName(); }
    static const std::string& PictureOf(const Node& node)
    {
        return node.GetInChildren<SpriteRenderer>()->GetSprite().Name();
    }

    /// Runs for a time, and lists the values that `read` goes through.
    template <class Read>
    auto Changes(double seconds, Read read)
    {
        std::vector<std::decay_t<decltype(read())>> values{read()};
        for (long frames = std::lround(seconds / FrameTime); frames > 0; --frames) {
            Step();
            if (read() != values.back()) {
                values.push_back(read());
            }
        }
        return values;
    }

    /// The seconds that it took; `limit` when it never came true.
    double RunUntil(const std::function<bool()>& condition, double limit = 120)
    {
        double seconds = 0;
        for (; !condition() && seconds < limit; seconds += FrameTime) {
            Step();
        }
        return seconds;
    }

    Log::Capture log;
};

}  // namespace tuckaway
