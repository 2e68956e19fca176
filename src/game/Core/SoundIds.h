/*
 * Gives each family of sounds, and the haptic clips, an enum of its own, so the compiler rejects
 * an id of one family where another is expected.
 */
#pragma once

#include "engine/core/Enum.h"

namespace tuckaway {

TUCKAWAY_ENUM(BackgroundSoundId, MusicMainMenu, MusicInGame);
// `None` exists only in this family.
TUCKAWAY_ENUM(AmbientSoundId, AmbientMainMenu, AmbientHouse, AmbientMusicInIntro, None);
TUCKAWAY_ENUM(UISoundId, ButtonClick, Button_options_on, Button_options_off, RewardsButton, BuyInShopUI, Counter);
TUCKAWAY_ENUM(MetaGameSoundId, MissSound, TapOnItem, BuyInShop, BuyInterior, OrderComplete, LevelUp, EntranceHouse,
              OpenRoom, HintLamp, HintCompass, HintMagnet, Collect1, Collect2, Collect3, Collect4, Collect5,
              UpgradeBuilding);
TUCKAWAY_ENUM(HapticClipId, TickHaptic);

}  // namespace tuckaway
