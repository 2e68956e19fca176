#include "drive/GameDriver.h"
#include "engine/render/DrawList.h"
#include "game/Infrastructure/CameraController/ICameraController.h"
#include "game/Infrastructure/ScenesLoader/ScenesLoader.h"
#include "game/UI/Framework/UiService.h"
#include "game/UI/GameUI.h"
#include "support/FastForward.h"
#include "support/LevelTest.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <ctime>

// The program is linked with these wrapped (see tests/CMakeLists.txt), so that a frame's draw calls are counted where
// they reach the renderer. The names are the linker's own.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
int __real_SDL_RenderClear(SDL_Renderer* renderer);
int __real_SDL_RenderFillRectF(SDL_Renderer* renderer, const SDL_FRect* rect);
int __real_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                              const int* indices, int indexCount);
int __real_SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch);
}

namespace tuckaway {
namespace {

int drawCalls = 0;
int uploads = 0;

}  // namespace
}  // namespace tuckaway

extern "C" {
int __wrap_SDL_RenderClear(SDL_Renderer* renderer)
{
    ++tuckaway::drawCalls;
    return __real_SDL_RenderClear(renderer);
}

int __wrap_SDL_RenderFillRectF(SDL_Renderer* renderer, const SDL_FRect* rect)
{
    ++tuckaway::drawCalls;
    return __real_SDL_RenderFillRectF(renderer, rect);
}

int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                              const int* indices, int indexCount)
{
    ++tuckaway::drawCalls;
    return __real_SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
}

int __wrap_SDL_UpdateTexture(SDL_Texture* texture, const SDL_Rect* rect, const void* pixels, int pitch)
{
    ++tuckaway::uploads;
    return __real_SDL_UpdateTexture(texture, rect, pixels, pitch);
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace tuckaway {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int WindowWidth = 540;
constexpr int WindowHeight = 960;
/// Cars, walkers and pigeons have all set off by then.
constexpr double FillTime = 30;
/// The drive, as the level tables write it.
constexpr int Drive = -1;

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// The time that this thread has run, which on a busy machine leaves out the time that others had the core.
double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// Of times in milliseconds, which it sorts.
double Percentile(std::vector<double>& times, double share)
{
    std::ranges::sort(times);
    const auto at = static_cast<std::size_t>(std::lround(share * static_cast<double>(times.size() - 1)));
    return times.at(at);
}

void ReportTimes(benchmark::State& state, std::vector<double>& frames, std::string_view prefix = "")
{
    const std::string name(prefix);
    state.counters[name + "median_ms"] = Percentile(frames, 0.5);
    state.counters[name + "p99_ms"] = Percentile(frames, 0.99);
    state.counters[name + "max_ms"] = Percentile(frames, 1);
}

/// Keeps the graphics driver out of the measurement.
class NoTexture final : public IAtlasTexture {
    void Resize(int, int) override {}
    void Upload(int, int, const Bitmap&) override {}
};

/// The whole game in a 540x960 window, with every side feature bought, standing in a location after its traffic has
/// filled it, and looking at all of it that the camera allows.
class Location {
public:
    Location(LevelId location, int subLevel) : _game(_time, FastForwarded(_data, _time), BakedContent())
    {
        Until("the town", [this] {
            _game.AnswerConsent();
            return _game.IsPlaying();
        });
        _game.Get<PlayerInfo>().AddEnergy(50, "benchmark", {}, false);
        Enter(location, subLevel);
        _game.Wait(FillTime);
        ZoomOut();
    }

    GameDriver& Game() { return _game; }
    /// The wall time from the frame that starts reading the scene to the one where it runs.
    Clock::duration LoadTime() const { return _loadTime; }

private:
    void Until(const std::string& what, const std::function<bool()>& isDone)
    {
        if (!_game.WaitUntil(isDone, 60)) {
            throw std::runtime_error("waited in vain for " + what + ". " + _game.Describe());
        }
    }

    void Enter(LevelId location, int subLevel)
    {
        const LevelType type = subLevel == Drive ? LevelType::Quest : LevelType::Order;
        if (type == LevelType::Quest) {
            auto& quests = _game.Get<QuestsModel>();
            quests.StartLocationQuest(quests.GetActiveCharacterQuestDatas().at(0)->CharacterId);
        } else {
            StartFirstOrder(_game.Get<OrdersModel>(), subLevel);
        }
        _game.Get<PlayerInfo>().SetCurrentGameLevel(location, subLevel, type);

        auto& scenes = _game.GetEngine().Scenes();
        bool loaded = false;
        const Object listener;
        _game.Get<ScenesLoader>().SceneLoaded.Subscribe(&listener, [&](const std::string&) { loaded = true; });
        _game.Get<UiService>().Get<GameUI>().NeedLoadlevel.Raise();
        // A frame counts once the scene is being read at its end, or was at the end of the one before.
        bool wasLoading = false;
        const double deadline = _time.Seconds() + 60;
        while (!loaded) {
            if (_time.Seconds() > deadline) {
                throw std::runtime_error("the level does not load. " + _game.Describe());
            }
            const auto start = Clock::now();
            _game.Step();
            const bool isLoading = scenes.LoadProgress() < 1;
            if (wasLoading || isLoading) {
                _loadTime += Clock::now() - start;
            }
            wasLoading = wasLoading || isLoading;
        }
        Until("the clouds", [this] { return _game.IsPlaying() && _game.State() == StateMashineStateType::Level; });
    }

    void ZoomOut()
    {
        auto& camera = _game.Get<ICameraController>();
        for (int notch = 0; notch < 40 && camera.GetRelativeScale() < 0.999f; ++notch) {
            _game.Wheel(-1);
        }
        if (camera.GetRelativeScale() < 0.999f) {
            throw std::runtime_error("the camera does not zoom out");
        }
    }

    /// Every side feature bought, and the game quit, which saves.
    static Options FastForwarded(const TemporaryFolder& data, VirtualTime& time)
    {
        Options options;
        options.dataDir = data.Path();
        options.size = {WindowWidth, WindowHeight};
        FastForward(options, time, [](ModelPlayer& player) {
            player.SkipLessons();
            player.OpenSideFeatures();
        });
        return options;
    }

    TemporaryFolder _data;
    VirtualTime _time;
    GameDriver _game;
    Clock::duration _loadTime{};
};

constexpr int MeasuredFrames = 1000;

/// Update and draw list, frame by frame, with the draw calls and uploads of drawing it.
void LocationUpdateAndDrawList(benchmark::State& state)
{
    Location location(static_cast<LevelId>(state.range(0)), static_cast<int>(state.range(1)));
    NoTexture texture;
    Atlas atlas(texture);
    DrawList list(atlas);
    std::vector<double> frames;
    std::vector<double> threadFrames;
    for (auto _ : state) {
        const auto start = Clock::now();
        const double threadStart = ThreadMilliseconds();
        location.Game().Step();
        location.Game().GetEngine().Compose(list);
        threadFrames.push_back(ThreadMilliseconds() - threadStart);
        frames.push_back(Milliseconds(Clock::now() - start));
    }
    ReportTimes(state, frames);
    ReportTimes(state, threadFrames, "cpu_");
    state.counters["triangles"] = static_cast<double>(list.Indices().size()) / 3;
    state.counters["load_ms"] = Milliseconds(location.LoadTime());

    constexpr int DrawnFrames = 60;
    Engine& engine = location.Game().GetEngine();
    engine.Capture();
    drawCalls = 0;
    uploads = 0;
    for (int frame = 0; frame < DrawnFrames; ++frame) {
        location.Game().Step();
        engine.Present();
    }
    state.counters["draw_calls"] = static_cast<double>(drawCalls) / DrawnFrames;
    state.counters["uploads"] = static_cast<double>(uploads) / DrawnFrames;
}

void EveryLocation(benchmark::internal::Benchmark* benchmark)
{
    for (const LevelId location : {LevelId::Park, LevelId::Town, LevelId::Snow, LevelId::Beach, LevelId::Market}) {
        for (const int subLevel : {3, Drive}) {
            benchmark->Args({static_cast<int>(location), subLevel});
        }
    }
    benchmark->ArgNames({"location", "sublevel"});
}
BENCHMARK(LocationUpdateAndDrawList)->Apply(EveryLocation)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);

/// What a frame costs with nothing but the drawing: the same triangles from a texture of the atlas's size, cleared and
/// presented as the game's own window is.
class BareWindow {
public:
    BareWindow(int atlasWidth, int atlasHeight)
        : _window(SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WindowWidth, WindowHeight,
                                   SDL_WINDOW_SHOWN)),
          _renderer(SDL_CreateRenderer(_window, -1, SDL_RENDERER_PRESENTVSYNC)),
          _texture(
              SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, atlasWidth, atlasHeight))
    {
        if (!_texture) {
            throw std::runtime_error(std::string("cannot draw bare: ") + SDL_GetError());
        }
        if (SDL_GL_GetSwapInterval() == 0) {
            SDL_RenderSetVSync(_renderer, 0);
        }
        std::vector<Pixel> pixels(static_cast<std::size_t>(atlasWidth) * static_cast<std::size_t>(atlasHeight),
                                  Pixel{200, 180, 160, 255});
        SDL_UpdateTexture(_texture, nullptr, pixels.data(), atlasWidth * static_cast<int>(sizeof(Pixel)));
        SDL_SetTextureBlendMode(_texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(_texture, SDL_ScaleModeLinear);
    }
    ~BareWindow()
    {
        SDL_DestroyTexture(_texture);
        SDL_DestroyRenderer(_renderer);
        SDL_DestroyWindow(_window);
    }
    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;

    void Draw(const DrawList& list)
    {
        SDL_SetRenderDrawColor(_renderer, 120, 170, 90, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(_renderer);
        SDL_RenderGeometry(_renderer, _texture, reinterpret_cast<const SDL_Vertex*>(list.Vertices().data()),
                           static_cast<int>(list.Vertices().size()), list.Indices().data(),
                           static_cast<int>(list.Indices().size()));
        SDL_RenderPresent(_renderer);
    }

private:
    SDL_Window* _window;
    SDL_Renderer* _renderer;
    SDL_Texture* _texture;
};

/// The whole frame in a real window, against the same triangles drawn bare, frame by frame in turns so that both see
/// the same load of the machine. It needs a display, which may well have no graphics card.
void WholeFrameInWindow(benchmark::State& state)
{
    if (!SDL_getenv("DISPLAY")) {
        state.SkipWithError("there is no display");
        return;
    }
    Location location(static_cast<LevelId>(state.range(0)), static_cast<int>(state.range(1)));
    Engine& engine = location.Game().GetEngine();
    engine.OpenWindow("Tuckaway");
    location.Game().Step();
    engine.Present();

    NoTexture texture;
    Atlas atlas(texture);
    DrawList list(atlas);
    engine.Compose(list);
    BareWindow bare(atlas.Width(), atlas.Height());

    std::vector<double> frames;
    std::vector<double> bareFrames;
    for (auto _ : state) {
        auto start = Clock::now();
        location.Game().Step();
        engine.Present();
        frames.push_back(Milliseconds(Clock::now() - start));

        state.PauseTiming();
        engine.Compose(list);
        start = Clock::now();
        bare.Draw(list);
        bareFrames.push_back(Milliseconds(Clock::now() - start));
        state.ResumeTiming();
    }
    ReportTimes(state, frames);
    const double bareMedian = Percentile(bareFrames, 0.5);
    state.counters["bare_median_ms"] = bareMedian;
    state.counters["bare_p99_ms"] = Percentile(bareFrames, 0.99);
    state.counters["ratio"] = Percentile(frames, 0.5) / bareMedian;
}
BENCHMARK(WholeFrameInWindow)
    ->Args({static_cast<int>(LevelId::Town), 3})
    ->ArgNames({"location", "sublevel"})
    ->Iterations(400)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace tuckaway
