#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/Progression/TownMapModel/BuildingData.h"

namespace tuckaway {

class Image;
class Slider;
class Text;

/// The sign over a building: a lock with a level, or how far the coins reach. Taps go through it to the building.
class TownMapIconBase : public Component {
public:
    void Describe(Fields& fields) override;

    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }
    bool CanClick() const { return _canClick; }

protected:
    void OnCreated() override;

    /// `Full` only recolours it. The key stands for a first purchase.
    void ShowState(BuildingState state, float progress, int unlockLevel, bool withKey);

private:
    Ref<Node> _progressSliderObject;
    Ref<Slider> _progressSlider;
    Ref<Node> _lockedIcon;
    Ref<Node> _keyIcon;
    std::vector<Ref<Image>> _images;
    Color _readyColor;
    Color _defaultColor;
    Ref<Text> _levelUnlockTxt;
    bool _canClick = false;
};

}  // namespace tuckaway
