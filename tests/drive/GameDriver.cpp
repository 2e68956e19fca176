#include "drive/GameDriver.h"

#include "engine/core/Strings.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/UiRoot.h"
#include "game/App/GameStateMachine/StateMashine.h"
#include "game/Helpers/Constants.h"
#include "game/Infrastructure/UserInput/IUserInput.h"

namespace tuckaway {
namespace {

constexpr int DragSteps = 8;

/// "A/B" matches a node named B anywhere below one named A.
bool Matches(const Node& node, std::string_view path)
{
    std::vector<std::string> names = Split(path, '/');
    if (node.Name() != names.back()) {
        return false;
    }
    for (const Node* step = &node; step && !names.empty(); step = step->Parent()) {
        if (step->Name() == names.back()) {
            names.pop_back();
        }
    }
    return names.empty();
}

}  // namespace

GameDriver::GameDriver(Options options, std::filesystem::path content)
    : _options(std::move(options)), _content(std::move(content))
{
    _options.seed = _options.seed.value_or(1);
    if (_options.now) {
        _time.SetUtcNow(*_options.now);
    }
    Restart();
}

void GameDriver::Restart()
{
    _game.reset();
    _game.emplace(_time, _options, _content);
}

void GameDriver::Step()
{
    _time.Advance(FrameTime);
    GetEngine().Step();
}

void GameDriver::Wait(double seconds)
{
    for (long frames = std::lround(seconds / FrameTime); frames > 0; --frames) {
        Step();
    }
}

bool GameDriver::WaitUntil(const std::function<bool()>& condition, double seconds)
{
    for (const double deadline = _time.Seconds() + seconds; !condition(); Step()) {
        if (_time.Seconds() >= deadline) {
            return false;
        }
    }
    return true;
}

void GameDriver::Away(double hours)
{
    GetEngine().SetFocus(false);
    _time.Advance(hours * 3600);
    GetEngine().SetFocus(true);
    Step();
}

void GameDriver::Tap(Vec2 point)
{
    Get<PointerRouter>().Press(PointerRouter::LeftMouseId, point);
    Step();
    Get<PointerRouter>().Release(PointerRouter::LeftMouseId, point);
    Step();
}

void GameDriver::Drag(Vec2 from, Vec2 to)
{
    auto& pointers = Get<PointerRouter>();
    pointers.Press(PointerRouter::LeftMouseId, from);
    for (int step = 1; step <= DragSteps; ++step) {
        Step();
        pointers.Move(PointerRouter::LeftMouseId, Lerp(from, to, static_cast<float>(step) / DragSteps));
    }
    Step();
    pointers.Release(PointerRouter::LeftMouseId, to);
    Step();
}

void GameDriver::Wheel(float notches)
{
    Get<PointerRouter>().Wheel(ScreenBounds().Center(), {0, notches});
    Step();
}

StateMashineStateType GameDriver::State()
{
    return Get<StateMashine>().CurrentStateType();
}

std::string GameDriver::SceneName()
{
    const Scene* scene = GetEngine().Scenes().ActiveScene();
    return scene ? scene->Name() : Constants::BootScene;
}

Rect GameDriver::ScreenBounds()
{
    return Get<UiRoot>().ScreenBounds();
}

std::vector<Spot> GameDriver::Buttons()
{
    std::vector<Spot> spots;
    for (const ReachableButton& button : FindReachableButtons(Get<UiRoot>())) {
        spots.push_back({button.name, button.point});
    }
    return spots;
}

std::optional<Spot> GameDriver::FindButton(std::string_view name)
{
    std::optional<Spot> found;
    for (const ReachableButton& button : FindReachableButtons(Get<UiRoot>())) {
        if (Matches(button.button->GetNode(), name)) {
            found = Spot{button.name, button.point};
        }
    }
    return found;
}

std::vector<Spot> GameDriver::AllTargets()
{
    std::vector<Spot> spots;
    const Scene* scene = GetEngine().Scenes().ActiveScene();
    const Camera* camera = Get<Stage>().MainCamera();
    if (!scene || !camera) {
        return spots;
    }
    for (const Collider* collider : scene->Root().GetAllInChildren<Collider>()) {
        if (collider->IsActiveAndEnabled()) {
            spots.push_back({collider->GetNode().Name(), camera->WorldToScreenPoint(collider->WorldCenter())});
        }
    }
    return spots;
}

bool GameDriver::ReachesScene(Vec2 point)
{
    const Node* pressed = ScreenBounds().Contains(point) ? PressTargetAt(Get<UiRoot>(), point) : nullptr;
    return pressed && pressed->TryGet<IUserInput>();
}

std::vector<Spot> GameDriver::Targets()
{
    std::vector<Spot> spots = AllTargets();
    std::erase_if(spots, [this](const Spot& spot) { return !ReachesScene(spot.point); });
    return spots;
}

std::vector<std::string> GameDriver::Texts()
{
    std::vector<std::string> texts;
    for (VisibleText& text : FindVisibleTexts(Get<UiRoot>())) {
        texts.push_back(std::move(text.text));
    }
    return texts;
}

void GameDriver::Shot(const std::filesystem::path& file)
{
    GetEngine().Capture().SavePng(file);
}

}  // namespace tuckaway
