/*
 * Looks up a colour for each listed image in the scheme from the game configuration and applies
 * it. The scheme is held by reference, so it must outlive this component, and a later
 * `ApplyColorScheme` uses its values at that time.
 */
#include "game/UI/Framework/UIColorist.h"

#include "engine/core/Log.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Image.h"
#include "game/Configs/GameConfiguration.h"

namespace tuckaway {

void UIElement::Describe(Fields& fields)
{
    fields("image", image);
    fields("elementColor", elementColor);
    fields.Optional("currentColor", currentColor);
}

void UIElement::Colorize(const UIColorScheme& colorScheme)
{
    if (!image) {
        // Only this element is skipped; the rest are still painted.
        Log::Error("UI Image Component has not assigned!");
        return;
    }
    // In the order of `UIColor`.
    const std::array colors{currentColor,         colorScheme.primary, colorScheme.secondary, colorScheme.positive,
                            colorScheme.negative, colorScheme.special, colorScheme.neutral};
    // Entry 0 is the element's own colour, so that choice leaves it unchanged. A value past the
    // last entry throws.
    currentColor = colors.at(static_cast<std::size_t>(elementColor));
    image->SetColor(currentColor);
}

UIColorist::UIColorist(GameConfiguration& gameConfiguration) : _colorScheme(gameConfiguration.UiColorScheme()) {}

void UIColorist::Describe(Fields& fields)
{
    fields.Optional("uiElements", _uiElements);
}

void UIColorist::ApplyColorScheme()
{
    for (UIElement& element : _uiElements) {
        element.Colorize(_colorScheme);
    }
}

TUCKAWAY_COMPONENT(UIColorist);

}  // namespace tuckaway
