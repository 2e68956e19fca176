#pragma once

#include "engine/scene/Component.h"
#include "game/Configs/UIColorScheme.h"

namespace tuckaway {

class GameConfiguration;
class Image;

/// An image and the colour of the palette that it takes.
struct UIElement {
    Ref<Image> image;
    UIColor elementColor = UIColor::Custom;
    Color currentColor;

    void Describe(Fields& fields);
    void Colorize(const UIColorScheme& colorScheme);
};

/// Paints images in the game's palette when it is created.
class UIColorist final : public Component {
public:
    explicit UIColorist(GameConfiguration& gameConfiguration);

    void Describe(Fields& fields) override;
    void ApplyColorScheme();

private:
    void OnCreated() override { ApplyColorScheme(); }

    const UIColorScheme& _colorScheme;
    std::vector<UIElement> _uiElements;
};

}  // namespace tuckaway
