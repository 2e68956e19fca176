#pragma once

#include "engine/core/Enum.h"

namespace tuckaway {

/// How a hidden item looks and behaves. A `Common` item shows the picture of a character's item.
TUCKAWAY_ENUM(CollectableItemType, Common, Butterfly, Snail, Mushroom, Bee, Frog, Spider, Flower, Balloon, Banana,
              Sweet, Umbrella, Cat, Bird, Guitar, PaperAirplane, Nest, Garbage);

}  // namespace tuckaway
