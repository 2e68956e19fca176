#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class Button;
class Canvas;
class HouseAds;
class Image;
class Text;

/// Draws the house advert: one of the town's buildings goes up while the countdown runs, each time the next one.
class HouseAdScreen final : public Component {
public:
    explicit HouseAdScreen(HouseAds& ads) : _ads(ads) {}

    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;
    void LateUpdate() override;

private:
    HouseAds& _ads;
    Ref<Canvas> _canvas;
    Ref<Image> _building;
    /// For each building its pictures, from the bare plot to the whole.
    std::vector<std::vector<Sprite>> _stages;
    Ref<Node> _countdown;
    Ref<Text> _seconds;
    Ref<Image> _ring;
    Ref<Node> _watchNote;
    Ref<Node> _earnedNote;
    Ref<Button> _closeButton;
    std::size_t _shownCount = 0;
};

}  // namespace tuckaway
