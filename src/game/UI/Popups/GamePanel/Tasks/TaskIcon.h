#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace tuckaway {

class Image;
class Text;

/// One item of the task bar, with its count or, once all are found, a tick.
class TaskIcon final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Sprite sprite, int currCount, int needCount);
    void SetCount(int count);
    /// Of the slot behind the item.
    void SetAlpha(float alpha);
    bool IsComplete() const { return _mark->IsActive(); }
    /// Does nothing while the last blink runs.
    void Blink();
    void SetSprite(Sprite sprite);

private:
    Ref<Image> _iconImage;
    Ref<Image> _backImage;
    Ref<Text> _countText;
    Ref<Node> _mark;
    int _needCount = 0;
    Tween _blink;
};

}  // namespace tuckaway
