#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

class Text;

/// One kind of a level's gifts.
class LevelUpGiftIcon final : public Component {
public:
    void Describe(Fields& fields) override;

    /// It is only there for a count above 0.
    void Init(int count);

private:
    Ref<Text> _counterText;
};

}  // namespace tuckaway
