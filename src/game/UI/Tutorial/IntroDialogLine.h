#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/text/TextKey.h"

namespace tuckaway {

class Text;

/// A line of dialog that is typed word by word.
class IntroDialogLine final : public Component {
public:
    void Describe(Fields& fields) override;

    void Activate() { Type(); }
    void Deactivate() { GetNode().SetActive(false); }
    /// Also greys it, as a line that has been said.
    void SetFontSize(float size);

private:
    Task<> Type();

    Ref<Text> _dialogTxt;
    TextKey _textId;
};

}  // namespace tuckaway
