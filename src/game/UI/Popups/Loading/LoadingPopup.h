#pragma once

#include "game/UI/Framework/PopupPanel.h"

namespace tuckaway {

class Camera;
class InGameLoadScreen;
class ScenesLoader;
class Slider;

/// Covers the screen while scenes come and go: the title picture with its progress bar at the start, and the clouds
/// from the first hide on.
class LoadingPopup final : public PopupPanel {
public:
    LoadingPopup(IPopupAnimatable& popupAnimatable, ScenesLoader& scenesLoader);

    void Describe(Fields& fields) override;

    void Show() override { ShowAsync(); }
    void Hide() override { HideAsync(); }
    Task<> ShowAsync();
    Task<> HideAsync();

    /// Closes the clouds at once, behind the title picture, so that the first hide can open them.
    void PrepareInGameLoaderToHide();
    bool IsLoaderActive() const;
    /// For when the UI scene has a camera of its own.
    void DisableLoadingCamera();

private:
    void Update() override;

    const ScenesLoader& _scenesLoader;
    Ref<Slider> _slider;
    Ref<Node> _gameLoader;
    Ref<InGameLoadScreen> _inGameLoader;
    Ref<Camera> _loadingCamera;
    bool _firstLoaderComplete = false;
};

}  // namespace tuckaway
