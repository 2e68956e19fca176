/*
 * Follows the state of HouseAds: its events switch the canvas on and off, and while an advert
 * shows, each frame sets picture, countdown, notes and close button anew from the seconds left.
 * The close button only asks HouseAds to close; the canvas goes when Closed comes back.
 */
#include "platform/desktop/screens/HouseAdScreen.h"

#include "engine/render/SpriteCatalog.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/desktop/HouseAds.h"

namespace tuckaway {

void HouseAdScreen::Describe(Fields& fields)
{
    fields("_canvas", _canvas);
    fields("_building", _building);
    fields("_stages", _stages);
    fields("_countdown", _countdown);
    fields("_seconds", _seconds);
    fields("_ring", _ring);
    fields("_watchNote", _watchNote);
    fields("_earnedNote", _earnedNote);
    fields("_closeButton", _closeButton);
    // LateUpdate divides by the number of buildings and takes one from the number of pictures, so
    // neither may be zero.
    if (_stages.empty() || std::ranges::any_of(_stages, &std::vector<Sprite>::empty)) {
        fields.Fail("_stages", "expected at least one building, each with a picture");
    }
}

void HouseAdScreen::OnCreated()
{
    _closeButton->Clicked.Subscribe(this, [this] { _ads.Close(); });
    _ads.Opened.Subscribe(this, [this] { _canvas->SetEnabled(true); });
    _ads.Closed.Subscribe(this, [this] {
        _canvas->SetEnabled(false);
        ++_shownCount;
    });
}

void HouseAdScreen::LateUpdate()
{
    if (!_ads.IsShowing()) {
        return;
    }
    const float left = _ads.SecondsLeft() / HouseAds::CountdownSeconds;
    const std::vector<Sprite>& stages = _stages[_shownCount % _stages.size()];
    // With four pictures, a full countdown gives index 0, half of it 1.5 and so 1, and its end 3.
    // The finished building thus appears only when the time is up.
    _building->SetSprite(stages[static_cast<std::size_t>((1 - left) * static_cast<float>(stages.size() - 1))]);
    _building->SetNativeSize();

    _countdown->SetActive(left > 0);
    _seconds->SetNumber(static_cast<int>(std::ceil(_ads.SecondsLeft())));
    _ring->SetFillAmount(left);
    _watchNote->SetActive(_ads.IsRewarded() && left > 0);
    _earnedNote->SetActive(_ads.IsRewarded() && left <= 0);
    _closeButton->GetNode().SetActive(_ads.CanClose());
}

TUCKAWAY_COMPONENT(HouseAdScreen);

}  // namespace tuckaway
