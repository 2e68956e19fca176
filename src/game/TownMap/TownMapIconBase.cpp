/*
 * Draws the parts that the signs over buildings share: lock, level, progress, key and colour.
 * Subclasses call ShowState from their Init, and it also decides what CanClick answers.
 */
#include "game/TownMap/TownMapIconBase.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace tuckaway {

void TownMapIconBase::Describe(Fields& fields)
{
    fields("_progressSliderObject", _progressSliderObject);
    fields("_progressSlider", _progressSlider);
    fields("_lockedIcon", _lockedIcon);
    fields("_keyIcon", _keyIcon);
    fields("_images", _images);
    fields("_readyColor", _readyColor);
    fields("_levelUnlockTxt", _levelUnlockTxt);
}

void TownMapIconBase::OnCreated()
{
    if (!_images.empty()) {
        // The first image speaks for the whole list: when the sign is not ready, each image gets
        // this one colour.
        _defaultColor = _images.front()->GetColor();
    }
}

void TownMapIconBase::ShowState(BuildingState state, float progress, int unlockLevel, bool withKey)
{
    const bool locked = state == BuildingState::Locked;
    const bool ready = state == BuildingState::CanUpgrade || state == BuildingState::Full;
    _canClick = !locked;
    for (const auto& image : _images) {
        image->SetColor(ready ? _readyColor : _defaultColor);
    }
    // The click flag and the colours are already set here, while slider, lock and key stay as they
    // were.
    if (state == BuildingState::Full) {
        return;
    }

    _progressSliderObject->SetActive(!locked);
    // A locked building shows an empty bar, whatever progress the data holds.
    _progressSlider->SetValue(locked ? 0 : progress);
    _lockedIcon->SetActive(locked);
    _keyIcon->SetActive(!locked && withKey);
    if (locked) {
        _levelUnlockTxt->SetNumber(unlockLevel);
    }
}

}  // namespace tuckaway
