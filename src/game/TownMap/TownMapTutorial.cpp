/*
 * Takes a new player through the first purchase in the town. CheckComplete either ends the lesson
 * or calls Start, which locks the HUD and the camera, moves the view to the farm and shows a hint
 * there. CheckBoughtPopup then points at the buy button, and CheckOnBuy closes the lesson.
 * _complete and _stady carry the state between these calls, and IsShowing combines them with what
 * Tutorial has recorded.
 */
#include "game/TownMap/TownMapTutorial.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/render/Camera.h"
#include "game/Infrastructure/CameraController/ICameraController.h"
#include "game/Progression/Tutorial/Tutorial.h"
#include "game/TownMap/TownMapBuildingA.h"
#include "game/UI/Popups/BuildingPopup/BuildingPanel.h"
#include "game/UI/Popups/HUD/HUD.h"
#include "game/UI/Tutorial/TutorialPanel.h"

#include <algorithm>

namespace tuckaway {
namespace {

constexpr float FocusSize = 15;
constexpr float FocusDelay = 0.5f;
constexpr Vec2 ButtonHintOffset{0, -25};

}  // namespace

TownMapTutorial::TownMapTutorial(Tutorial& tutorial, HUD& hud, BuildingPanel& buildingPanel,
                                 ICameraController& cameraController, TutorialPanel& tutorialPanel,
                                 std::vector<Ref<TownMapBuildingA>> buildings)
    : _tutorial(tutorial), _hud(hud), _buildingPanel(buildingPanel), _cameraController(cameraController),
      _tutorialPanel(tutorialPanel), _buildings(std::move(buildings))
{}

bool TownMapTutorial::CheckComplete(int level)
{
    Log::Info("CHECK TUTORIAL COMPLETE {}", _stady);
    // Any level above 0 ends the lesson, even if Tutorial does not have it as complete.
    if (level <= 0 && !_tutorial.TownTutorialComplete()) {
        Start();
        return false;
    }
    _complete = true;
    return true;
}

Task<> TownMapTutorial::CheckBoughtPopup()
{
    if (!IsShowing()) {
        co_return;
    }
    co_await NextFrame();
    // The step is tested again, as a purchase during the awaited frame sets it to None.
    if (_stady == TownTutorialStady::First) {
        // The offset moves only the second coordinate: a button at (100, 300) gets its hint at
        // (100, 275).
        _tutorialPanel.ShowTownBought(_buildingPanel.GetBuyButtonTransform().Position() + ButtonHintOffset, true, true);
    }
}

bool TownMapTutorial::CheckOnBuy()
{
    if (_complete) {
        return false;
    }
    Log::Info("SET STADY BUY {}", _stady);
    if (!IsShowing()) {
        return false;
    }
    // From here on IsShowing gives false, so it had to be asked before.
    _stady = TownTutorialStady::None;
    _tutorial.TownFirstBuildingBuy();
    _complete = true;
    _cameraController.SetLockScale(false);
    return true;
}

void TownMapTutorial::HideDarkness()
{
    if (!_complete) {
        _tutorialPanel.HideDarkness();
    }
}

Task<> TownMapTutorial::Start()
{
    _hud.SetLock(true);
    _cameraController.SetLockDrag(true);
    _cameraController.SetLockScale(true);
    // A repeated call stops here, with the locks set again but without a second camera move or
    // NeedLock event.
    if (_stady == TownTutorialStady::First) {
        co_return;
    }
    _stady = TownTutorialStady::First;
    Log::Info("SET STADY {}", _stady);
    NeedLock.Raise(true);

    const auto farm = std::ranges::find(_buildings, CharacterId::Farmer, [](auto& b) { return b->GetCharacterId(); });
    if (farm == _buildings.end()) {
        throw std::runtime_error("the town has no farm for its lesson");
    }
    const Vec2 position = (*farm)->GetNode().Position();
    co_await _cameraController.FocusOn(position, FocusSize, FocusDelay, true, false);

    // A quick player has found the farm while the camera was still on its way.
    if (IsShowing() && !_buildingPanel.IsActive()) {
        // Converted only now, because the farm's place on the screen depends on where the camera
        // has come to rest.
        _tutorialPanel.ShowTownBought(_cameraController.CurrentCamera()->WorldToScreenPoint(position), true, false);
    }
}

bool TownMapTutorial::IsShowing() const
{
    return !_complete && !_tutorial.TownFirstBuildingBought() && _stady == TownTutorialStady::First;
}

}  // namespace tuckaway
