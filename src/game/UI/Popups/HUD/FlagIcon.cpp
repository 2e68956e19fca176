/*
 * Shows one of three coloured nodes with a text. The colour setters all go through ShowOnly, which
 * also switches off the other two, so a new colour needs no clearing first.
 */
#include "game/UI/Popups/HUD/FlagIcon.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Text.h"

namespace tuckaway {

void FlagIcon::Describe(Fields& fields)
{
    fields("_red", _red);
    fields("_green", _green);
    fields("_vilolet", _vilolet);
    fields("_text", _text);
}

void FlagIcon::SetText(std::string text)
{
    _text->SetText(std::move(text));
}

void FlagIcon::ShowOnly(const Ref<Node>& shown)
{
    for (const auto& variant : {_red, _green, _vilolet}) {
        variant->SetActive(variant == shown);
    }
}

TUCKAWAY_COMPONENT(FlagIcon);

}  // namespace tuckaway
