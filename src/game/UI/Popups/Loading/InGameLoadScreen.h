#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tuckaway {

class Canvas;
class Image;

/// The clouds that close over the screen between two scenes, with the logo on them. A show or hide that overtakes
/// another wins, and the older one ends quietly.
class InGameLoadScreen final : public Component {
public:
    void Describe(Fields& fields) override;

    Task<> ShowScreenAsync();
    Task<> HideScreenAsync();
    /// Fully shown, at once.
    void PrepareInGameLoaderToHide();
    bool IsActive() const;

    /// For authoring: both take the clouds' present places as those that they open or close to.
    void CollectOuts() { _cloudsOutScreenPoints = CloudPositions(); }
    void CollectIns() { _cloudsInScreenPoints = CloudPositions(); }

private:
    void OnCreated() override;

    void Snap(bool shown);
    void KillTweeners();
    Task<> MoveClouds(std::vector<Vec2> points);
    std::vector<Vec2> CloudPositions() const;

    Ref<Image> _logo;
    Ref<Node> _playableContainer;
    Ref<Node> _blocker;
    Ref<Image> _playableScreen;
    Color _playableScreenColor;
    float _maxPlayablescreenValue = 1;
    float _playablescreenTime = 0;
    Sprite _logoImage;
    Color _logoColor;
    float _logoShowTime = 0;
    float _logoHideTime = 0;
    Ref<Node> _rootClouds;
    float _cloudsMoveTime = 0;
    std::vector<Vec2> _cloudsOutScreenPoints;
    std::vector<Vec2> _cloudsInScreenPoints;

    Ref<Canvas> _canvas;
    int _currentLoadIndex = 0;
    Tween _playableScreenTweener;
    Tween _logoTweener;
    std::vector<Tween> _cloudTweeners;
};

}  // namespace tuckaway
