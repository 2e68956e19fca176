/*
 * Gives the mask its dark tint, through which 30% still shows.
 */
#include "game/Helpers/CutoutMaskUI.h"

#include "engine/scene/Authoring.h"

namespace tuckaway {

CutoutMaskUI::CutoutMaskUI()
{
    SetColor(Color::FromRgb(0x2a1c2e).WithAlpha(0.7f));
}

TUCKAWAY_COMPONENT(CutoutMaskUI);

}  // namespace tuckaway
