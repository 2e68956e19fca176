/*
 * Ties each of the player's switches to its key in the save block.
 */
#include "game/Infrastructure/SoundManager/ISoundManager.h"

#include "engine/data/Fields.h"

namespace tuckaway {

void SoundManagerSettings::Describe(Fields& fields)
{
    fields("MusicOn", MusicOn);
    fields("SoundsOn", SoundsOn);
    fields("VibroOn", VibroOn);
}

}  // namespace tuckaway
