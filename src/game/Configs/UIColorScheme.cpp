/*
 * Names the palette's colours and its private `paletteName` for `Fields`; a colour added to the
 * class needs a line here too.
 */
#include "game/Configs/UIColorScheme.h"

#include "engine/data/Fields.h"

namespace tuckaway {

void UIColorScheme::Describe(Fields& fields)
{
    fields("primary", primary);
    fields("secondary", secondary);
    fields("positive", positive);
    fields("negative", negative);
    fields("special", special);
    fields("neutral", neutral);
    fields("paletteName", paletteName);
}

}  // namespace tuckaway
