/*
 * Covers scene changes in two stages. Until the first HideAsync call the title picture stands, and
 * Update feeds its slider from the scenes loader. That call swaps the picture for the clouds, and
 * from then on shows and hides move only the clouds. _firstLoaderComplete marks the change and is
 * not reset here.
 */
#include "game/UI/Popups/Loading/LoadingPopup.h"

#include "engine/core/Waits.h"
#include "engine/render/Camera.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Slider.h"
#include "game/Infrastructure/ScenesLoader/ScenesLoader.h"
#include "game/UI/Popups/Loading/InGameLoadScreen.h"

namespace tuckaway {

LoadingPopup::LoadingPopup(IPopupAnimatable& popupAnimatable, ScenesLoader& scenesLoader)
    : PopupPanel(popupAnimatable), _scenesLoader(scenesLoader)
{}

void LoadingPopup::Describe(Fields& fields)
{
    PopupPanel::Describe(fields);
    fields("_slider", _slider);
    fields("_gameLoader", _gameLoader);
    fields("_inGameLoader", _inGameLoader);
    fields("_loadingCamera", _loadingCamera);
}

Task<> LoadingPopup::ShowAsync()
{
    PopupPanel::Show();
    co_await _inGameLoader->ShowScreenAsync();
}

Task<> LoadingPopup::HideAsync()
{
    // The exchange sets the flag before the first wait, so a second hide that arrives meanwhile
    // skips the swap.
    if (!std::exchange(_firstLoaderComplete, true)) {
        _gameLoader->SetActive(false);
        _inGameLoader->GetNode().SetActive(true);
        co_await NextFrame();
    }
    co_await _inGameLoader->HideScreenAsync();
    // Still active means that a show has overtaken this hide, and its clouds must not vanish.
    if (!IsLoaderActive()) {
        PopupPanel::Hide();
    }
}

void LoadingPopup::PrepareInGameLoaderToHide()
{
    _inGameLoader->PrepareInGameLoaderToHide();
}

bool LoadingPopup::IsLoaderActive() const
{
    return _inGameLoader->IsActive();
}

void LoadingPopup::DisableLoadingCamera()
{
    _loadingCamera->GetNode().SetActive(false);
}

void LoadingPopup::Update()
{
    if (IsActive() && !_firstLoaderComplete) {
        // The bar starts at a tenth: progress of 0.03 still shows as 0.1.
        _slider->SetValue(std::clamp(_scenesLoader.LoadingValue(), 0.1f, 1.0f));
    }
}

TUCKAWAY_COMPONENT(LoadingPopup);

}  // namespace tuckaway
