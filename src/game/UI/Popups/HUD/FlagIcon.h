#pragma once

#include "engine/scene/Component.h"

namespace tuckaway {

class Text;

/// A coloured pennant with a few words on it.
class FlagIcon final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(bool show) { GetNode().SetActive(show); }
    void SetText(std::string text);
    void SetRed() { ShowOnly(_red); }
    void SetGreen() { ShowOnly(_green); }
    void SetViolet() { ShowOnly(_vilolet); }

private:
    void ShowOnly(const Ref<Node>& shown);

    Ref<Node> _red;
    Ref<Node> _green;
    Ref<Node> _vilolet;
    Ref<Text> _text;
};

}  // namespace tuckaway
