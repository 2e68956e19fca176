#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

class Text;

/// A caption box that grows by a line at a time.
class IntroDialog final : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateDialog(const std::string& txt);

private:
    void OnFirstFrame() override;

    Ref<Text> _text;
};

}  // namespace tuckaway
