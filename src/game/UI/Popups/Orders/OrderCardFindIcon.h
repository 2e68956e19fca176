#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace tuckaway {

class Image;
class Text;

/// One thing to find: its picture, and either how many or a mark that all are found.
class OrderCardFindIcon final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Sprite sprite, int count, int collect, bool started);
    /// Reads "5" until the order is started, and "2/5" from then on.
    void InitCounter(int count, int collect, bool started);
    void ShowCompleteMark();
    void ShowCounter();
    void Show();
    void Hide();

private:
    Ref<Image> _iconImage;
    Ref<Text> _countTxt;
    Ref<Node> _mark;
    Ref<Node> _counter;
};

}  // namespace tuckaway
