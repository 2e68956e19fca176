#pragma once

#include "game/Configs/AuthoredSprite.h"
#include "game/Core/CollectableItemType.h"

#include <string>
#include <vector>

namespace tuckaway {

class Fields;

struct CollectableItemConfig {
    CollectableItemType ItemType = CollectableItemType::Common;
    /// On panels and cards.
    AuthoredSprite ItemTypeIcon;
    /// On the tournament's counter and progress bar.
    AuthoredSprite ItemDefaultIcon;
    std::string LocalizationNameId;
    /// These two are text keys once "UI/" is put before them.
    std::string TournamentNameId;
    std::string TournamentDescriptionId;

    void Describe(Fields& fields);
};

/// The icons and names of the item kinds.
class CollectableItemsConfig final {
public:
    CollectableItemsConfig() = default;
    explicit CollectableItemsConfig(std::vector<CollectableItemConfig> collectableItemConfigs)
        : _collectableItemConfigs(std::move(collectableItemConfigs))
    {}

    void Describe(Fields& fields);
    std::vector<AuthoredSprite*> Sprites();

    const std::vector<CollectableItemConfig>& Items() const { return _collectableItemConfigs; }
    const CollectableItemConfig* GetItem(CollectableItemType itemType) const;
    Sprite GetItemSprite(CollectableItemType itemType) const;
    /// A text key; empty for an unknown kind.
    std::string GetItemDescription(CollectableItemType itemType) const;

private:
    std::vector<CollectableItemConfig> _collectableItemConfigs;
};

/// Whether a daily task or a tournament may ask for this `CollectableItemType` value. A spider has no pool, and a
/// common item has no picture without its character.
bool HasLookOfItsOwn(int itemType);

}  // namespace tuckaway
