/*
 * Drives a game frame by frame on a virtual clock: Step advances the clock and then the engine,
 * and the waits and the pointer input are built on it. Input goes through the PointerRouter, with
 * a frame between press and release so that the game handles each. Queries search the live UI and
 * scene on every call, so the Spots they return hold for that moment and can go stale once frames
 * pass.
 */
#include "drive/GameDriver.h"

#include "engine/core/Strings.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/UiRoot.h"
#include "game/App/GameStateMachine/StateMashine.h"
#include "game/Collectables/ICollectableItem.h"
#include "game/Helpers/Constants.h"
#include "game/Infrastructure/UserInput/IUserInput.h"
#include "game/TownMap/TownMapBuildingBase.h"
#include "game/UI/Framework/UiService.h"
#include "game/UI/Popups/Loading/LoadingPopup.h"

namespace tuckaway {
namespace {

constexpr int DragSteps = 8;
constexpr int MostDrags = 30;
constexpr float LongestDrag = 480;
constexpr float EdgeMargin = 12;
constexpr double GlideTime = 0.4;

Vec2 ScreenPointOf(const Collider& collider, const Camera& camera)
{
    return camera.WorldToScreenPoint(collider.WorldCenter());
}

/// An item goes by its kind, and a building by its owner or its feature.
std::string NameOf(const Collider& collider)
{
    if (const auto* building = collider.GetNode().GetInParents<TownMapBuildingBase>()) {
        return building->GetNode().Name();
    }
    const auto* item = collider.GetNode().GetInParents<ICollectableItem>();
    // The item is cast from its interface to the Component it also is, to get at its node. A
    // target that is neither building nor item goes by the collider's own node.
    return (item ? dynamic_cast<const Component&>(*item) : collider).GetNode().Name();
}

/// "A/B" matches a node named B anywhere below one named A.
bool Matches(const Node& node, std::string_view path)
{
    std::vector<std::string> names = Split(path, '/');
    if (node.Name() != names.back()) {
        return false;
    }
    // Climbs from the node and strikes off names from the last to the first. For "Card/Play" it
    // removes Play at the node itself, then passes other parents until one is named Card.
    for (const Node* step = &node; step && !names.empty(); step = step->Parent()) {
        if (step->Name() == names.back()) {
            names.pop_back();
        }
    }
    return names.empty();
}

}  // namespace

GameDriver::GameDriver(VirtualTime& time, Options options, std::filesystem::path content)
    : _options(std::move(options)), _content(std::move(content)), _time(time)
{
    _options.seed = _options.seed.value_or(1);
    Restart();
}

void GameDriver::Restart()
{
    // The old game is gone before the new one is built, so the two never hold the data folder at
    // once. Services fetched from the old one must be fetched again.
    _game.reset();
    _game.emplace(_time, _options, _content);
}

Container& GameDriver::Services()
{
    // The container changes with the scene, so ask for a service anew rather than keep it across
    // frames.
    const Scene* scene = GetEngine().Scenes().ActiveScene();
    return scene ? scene->Services() : _game->Services();
}

void GameDriver::Step()
{
    _time.Advance(FrameTime);
    GetEngine().Step();
}

void GameDriver::Wait(double seconds)
{
    // Rounds to whole frames of 0.02 s: 0.3 s makes 15, and anything under 0.01 s makes none.
    for (long frames = std::lround(seconds / FrameTime); frames > 0; --frames) {
        Step();
    }
}

bool GameDriver::WaitUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is looked at before the deadline, so it still counts when it comes true on the
    // last frame.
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
    // The clock jumps in one go with no frame run in between, so the game meets the whole absence
    // at once when it returns.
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
    // Eight even moves, a frame apart: over a distance of 480 each covers 60, and the last lands
    // on the end point. The Step after the loop lets the game see that move before the release.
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

bool GameDriver::TapIfThere(std::string_view button)
{
    const std::optional<Spot> spot = FindButton(button);
    if (spot) {
        Tap(spot->point);
    }
    return spot.has_value();
}

void GameDriver::AnswerConsent()
{
    TapIfThere("Accept");
    TapIfThere("AllowAll");
}

bool GameDriver::TapTarget(std::string_view name)
{
    return TapTarget([name](const Spot& spot) { return name.empty() || spot.name == name; });
}

bool GameDriver::TapTarget(const std::function<bool(const Spot&)>& isWanted)
{
    const Vec2 middle = ScreenBounds().Center();
    const auto effort = [&](const Spot& spot) {
        // False sorts before true, so targets that a tap would reach come first, and the distance
        // to the middle decides among equals.
        return std::pair(!ReachesScene(spot.point), Distance(spot.point, middle));
    };
    std::vector<Spot> spots = AllTargets();
    std::erase_if(spots, std::not_fn(isWanted));
    if (spots.empty()) {
        return false;
    }
    const Ref<Node> target = std::ranges::min(spots, {}, effort).node;

    for (int drags = 0; target && drags < MostDrags; ++drags) {
        // Worked out again on each round, because a drag moves the view.
        const Vec2 point = ScreenPointOf(target->Get<Collider>(), *Get<Stage>().MainCamera());
        if (ScreenBounds().Expanded(-EdgeMargin).Contains(point) && ReachesScene(point)) {
            Tap(point);
            return true;
        }
        const std::optional<Vec2> grip = FreePoint();
        if (!grip) {
            return false;
        }
        // Pulls by the offset that would bring the target to the middle, at most 480 at a time.
        // With the target 1000 to the right of it, the first drag goes 480 to the left.
        Drag(*grip, MoveTowards(*grip, *grip + middle - point, LongestDrag));
        Wait(GlideTime);
    }
    return false;
}

std::optional<Vec2> GameDriver::FreePoint()
{
    for (const Vec2 share : {Vec2{0.5f, 0.5f}, Vec2{0.3f, 0.7f}, Vec2{0.7f, 0.35f}}) {
        // On a screen of 1000 by 2000 the points are 500 by 1000, 300 by 1400 and 700 by 700; the
        // later ones serve when something covers the middle.
        if (const Vec2 point = ScreenBounds().max * share; ReachesScene(point)) {
            return point;
        }
    }
    return std::nullopt;
}

bool GameDriver::IsPlaying()
{
    const bool inScene = State() == StateMashineStateType::House || State() == StateMashineStateType::Level;
    return inScene && !Get<UiService>().Get<LoadingPopup>().IsActive();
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
        spots.push_back({button.name, button.point, button.button->GetNode()});
    }
    return spots;
}

std::optional<Spot> GameDriver::FindButton(std::string_view name)
{
    std::optional<Spot> found;
    for (const ReachableButton& button : FindReachableButtons(Get<UiRoot>())) {
        if (Matches(button.button->GetNode(), name)) {
            // Buttons come back to front, so a later match replaces an earlier one and the
            // frontmost remains.
            found = Spot{button.name, button.point, button.button->GetNode()};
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
            spots.push_back({NameOf(*collider), ScreenPointOf(*collider, *camera), collider->GetNode()});
        }
    }
    return spots;
}

bool GameDriver::ReachesScene(Vec2 point)
{
    // Whatever lies in front becomes the press target instead, and unless its own node carries an
    // IUserInput, the point does not count as reaching the scene. Neither does a point off the
    // screen.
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

std::string GameDriver::Describe()
{
    std::vector<std::string> buttons;
    for (const Spot& button : Buttons()) {
        buttons.push_back(button.name);
    }
    return fmt::format("State: {} in {}. Buttons: {}. Texts: {}", State(), SceneName(), fmt::join(buttons, ", "),
                       fmt::join(Texts(), " | "));
}

void GameDriver::Shot(const std::filesystem::path& file)
{
    GetEngine().Capture().SavePng(file);
}

}  // namespace tuckaway
