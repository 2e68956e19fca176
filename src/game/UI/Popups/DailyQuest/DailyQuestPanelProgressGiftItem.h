#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class Image;
class Text;

/// One line of a gift: a picture and how many.
class DailyQuestPanelProgressGiftItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(Sprite icon, int count);
    void Hide() { GetNode().SetActive(false); }

private:
    Ref<Image> _iconImage;
    Ref<Text> _countTxt;
};

}  // namespace tuckaway
