#pragma once

#include "engine/core/Enum.h"

namespace tuckaway {

/// Saves hold these by number, so a new character goes at the end. `Hero` also stands for "nobody".
TUCKAWAY_ENUM(CharacterId, Hero, Policemen, Doctor, Spy, Sportsmen, OldWomen, Kid, Farmer, Baker, Mechanic, Builder,
              Pirate, Tourist, Skier, Cowboy, Clown, Teacher, Mayor);

}  // namespace tuckaway
