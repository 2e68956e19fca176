#pragma once

#include "engine/render/SpriteLibrary.h"
#include "game/Collectables/Kinds/ActingItem.h"

namespace tuckaway {

/// An item of several parts, which all take their pictures from one of its looks.
class DressedItem : public ActingItem {
public:
    void Describe(Fields& fields) override;

protected:
    void ChooseLook(const ItemSetup& setup) override;

    Ref<SpriteLibrary> spriteLibrary;
    std::vector<SpriteLibraryAsset> libraryAssets;
};

}  // namespace tuckaway
