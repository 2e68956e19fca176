#include "game/UI/Widgets/Purse.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Text.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"

namespace tuckaway {

void Purse::Describe(Fields& fields)
{
    fields("_coinsTxt", _coinsTxt);
    fields("_gemsTxt", _gemsTxt);
}

// Loading a save raises no event, so it looks for itself.
void Purse::Update()
{
    _coinsTxt->SetNumber(_playerInfo.Coins());
    _gemsTxt->SetNumber(_playerInfo.Gems());
}

TUCKAWAY_COMPONENT(Purse);

}  // namespace tuckaway
