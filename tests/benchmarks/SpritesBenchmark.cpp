/*
 * Times the engine on one crowded scene in three ways: updating and composing the draw list,
 * updating alone, and a whole frame with its capture. Each benchmark builds its own CrowdedScene
 * before its loop, so parsing and spawning are not timed, and then takes one step per iteration.
 * The gap between the first two results is about what composing costs.
 */
#include "engine/Engine.h"
#include "engine/data/Yaml.h"
#include "engine/render/DrawList.h"
#include "support/Folders.h"

#include <benchmark/benchmark.h>

namespace tuckaway {
namespace {

/// Keeps the graphics driver out of the measurement.
class NoTexture final : public IAtlasTexture {
    void Resize(int, int) override {}
    void Upload(int, int, const Bitmap&) override {}
};

/// 3,000 sprites of several sheets, 300 of them animated, and all in view at the widest zoom.
constexpr auto Crowd = R"(
    Camera: {size: 20}
    children:
      - scatter: {area: [-11, -19, 11, 19], count: 2700}
        any: [{sprite: items/farmer/carrot}, {sprite: items/spy/key}, {sprite: items/kid/drum},
              {sprite: items/baker/cupcake}, {sprite: items/pirate/anchor}, {sprite: items/teacher/bell}]
      - scatter: {area: [-10, -18, 10, 18], count: 300}
        sprite: items/mechanic/gear
        Animator:
          randomStart: true
          animation: {states: {Roam: {length: 4, tracks: {.: {position: [0, [1, 1], 0], rotation: [0, 360]}}}}})";

struct CrowdedScene {
    CrowdedScene() { engine.Scenes().Persistent().InstantiateDescribed(ParseYaml(Crowd, "crowd")); }

    void Step()
    {
        // A fixed step gives every iteration the same advance in time, however long it took to
        // run.
        time.Advance(1.0 / 60);
        engine.Step();
    }

    // Must stay above engine, which is built from it: members are constructed in the order of
    // their declaration.
    VirtualTime time;
    Engine engine{time, {.content = BakedContent()}};
};

void UpdateAndDrawList(benchmark::State& state)
{
    CrowdedScene scene;
    NoTexture texture;
    Atlas atlas(texture);
    DrawList list(atlas);
    for (auto _ : state) {
        scene.Step();
        scene.engine.Compose(list);
    }
    // Read after the loop, so it describes the list as the last iteration left it.
    state.counters["triangles"] = static_cast<double>(list.Indices().size()) / 3;
}
BENCHMARK(UpdateAndDrawList)->Unit(benchmark::kMillisecond);

void UpdateAlone(benchmark::State& state)
{
    CrowdedScene scene;
    for (auto _ : state) {
        scene.Step();
    }
}
BENCHMARK(UpdateAlone)->Unit(benchmark::kMillisecond);

/// Reading the pixels back makes it wait for the driver.
void WholeFrame(benchmark::State& state)
{
    CrowdedScene scene;
    // One capture ahead of the loop keeps any first-time work out of the timing.
    scene.engine.Capture();
    for (auto _ : state) {
        scene.Step();
        benchmark::DoNotOptimize(scene.engine.Capture());
    }
}
BENCHMARK(WholeFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tuckaway
