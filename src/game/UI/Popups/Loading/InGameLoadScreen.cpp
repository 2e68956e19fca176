/*
 * Covers the screen with clouds, a tinted screen and a logo during a load, and uncovers it again.
 * ShowScreenAsync and HideScreenAsync first snap everything to their starting state, then animate
 * in steps. Both take a new number from `_currentLoadIndex`; between steps a method goes on only
 * if its number is still the latest, so a later call wins over one still under way.
 */
#include "game/UI/Popups/Loading/InGameLoadScreen.h"

#include "engine/core/Log.h"
#include "engine/scene/Authoring.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace tuckaway {

void InGameLoadScreen::Describe(Fields& fields)
{
    fields("logo", _logo);
    fields("playableContainer", _playableContainer);
    fields("blocker", _blocker);
    fields("playableScreen", _playableScreen);
    fields("playableScreenColor", _playableScreenColor);
    fields("maxPlayablescreenValue", _maxPlayablescreenValue);
    fields("playablescreenTime", _playablescreenTime);
    fields("logoImage", _logoImage);
    fields.Optional("logoColor", _logoColor);
    fields("logoShowTime", _logoShowTime);
    fields("logoHideTime", _logoHideTime);
    fields("rootClouds", _rootClouds);
    fields("cloudsMoveTime", _cloudsMoveTime);
    fields("cloudsOutScreenPoints", _cloudsOutScreenPoints);
    fields("cloudsInScreenPoints", _cloudsInScreenPoints);
}

Task<> InGameLoadScreen::ShowScreenAsync()
{
    Log::Info("SHOW LOADER");
    Snap(false);
    _canvas->SetEnabled(true);
    // If a hide starts while this show (say 1) is waiting, the index becomes 2 and the check below
    // keeps the logo from fading in over it.
    const int generation = ++_currentLoadIndex;
    // Snap(false) has just switched the container off.
    _playableContainer->SetActive(true);
    _blocker->SetActive(true);

    _playableScreenTweener =
        TweenFade(*_playableScreen, _maxPlayablescreenValue, _playablescreenTime).SetEase(Ease::InSine);
    co_await MoveClouds(_cloudsInScreenPoints);
    if (generation == _currentLoadIndex) {
        _logoTweener = TweenFade(*_logo, 1, _logoShowTime).SetEase(Ease::InSine);
        co_await _logoTweener;
    }
}

Task<> InGameLoadScreen::HideScreenAsync()
{
    Log::Info("HIDE LOADER");
    // Jumps to the fully shown state, so hiding starts from the same picture even when the show
    // was cut short.
    PrepareInGameLoaderToHide();
    const int generation = ++_currentLoadIndex;

    _playableScreenTweener = TweenFade(*_playableScreen, 0, _playablescreenTime).SetEase(Ease::OutSine);
    _logoTweener = TweenFade(*_logo, 0, _logoHideTime).SetEase(Ease::InSine);
    co_await _logoTweener;
    if (generation == _currentLoadIndex) {
        co_await MoveClouds(_cloudsOutScreenPoints);
    }
    // Checked again, because a new show during the cloud move needs the blocker, container and
    // canvas that it has switched on.
    if (generation == _currentLoadIndex) {
        _blocker->SetActive(false);
        _playableContainer->SetActive(false);
        _canvas->SetEnabled(false);
    }
}

void InGameLoadScreen::PrepareInGameLoaderToHide()
{
    Snap(true);
    _canvas->SetEnabled(true);
}

bool InGameLoadScreen::IsActive() const
{
    return _canvas->IsEnabled();
}

void InGameLoadScreen::OnCreated()
{
    _canvas = GetNode().Get<Canvas>();
    _canvas->SetEnabled(false);
    _logo->SetSprite(_logoImage);
    Snap(false);
}

void InGameLoadScreen::Snap(bool shown)
{
    KillTweeners();
    const auto& clouds = _rootClouds->Children();
    // Both point lists must have one entry for each cloud. MoveClouds indexes them without a check
    // of its own and relies on this one.
    if (clouds.size() != _cloudsOutScreenPoints.size() || clouds.size() != _cloudsInScreenPoints.size()) {
        throw std::invalid_argument("InGameLoadScreen");
    }
    for (std::size_t i = 0; i < clouds.size(); ++i) {
        clouds[i]->SetLocalPosition(shown ? _cloudsInScreenPoints[i] : _cloudsOutScreenPoints[i]);
    }
    _playableContainer->SetActive(shown);
    _playableScreen->SetColor(_playableScreenColor.WithAlpha(shown ? _maxPlayablescreenValue : 0));
    _logo->SetColor(_logoColor.WithAlpha(shown ? 1 : 0));
}

void InGameLoadScreen::KillTweeners()
{
    _playableScreenTweener.Kill();
    _logoTweener.Kill();
    for (const Tween& move : _cloudTweeners) {
        move.Kill();
    }
}

Task<> InGameLoadScreen::MoveClouds(std::vector<Vec2> points)
{
    std::vector<Tween> moves;
    for (Node* cloud : _rootClouds->Children()) {
        // Before the push the size of `moves` is the index of the current cloud: 0 for the first.
        moves.push_back(TweenLocalMove(*cloud, points[moves.size()], _cloudsMoveTime).SetEase(Ease::OutSine));
    }
    _cloudTweeners = moves;
    // Waits on the local list, since a later call can replace `_cloudTweeners` in the meantime.
    for (const Tween& move : moves) {
        co_await move;
    }
}

// In the order of the children, which is also the order of the point lists.
std::vector<Vec2> InGameLoadScreen::CloudPositions() const
{
    std::vector<Vec2> positions;
    for (const Node* cloud : _rootClouds->Children()) {
        positions.push_back(cloud->LocalPosition());
    }
    return positions;
}

TUCKAWAY_COMPONENT(InGameLoadScreen);

}  // namespace tuckaway
