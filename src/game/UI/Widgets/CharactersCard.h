#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/Core/CharacterId.h"

#include <optional>

namespace tuckaway {

class Image;

struct CharacterCardPair {
    tuckaway::CharacterId CharacterId = tuckaway::CharacterId::Hero;
    Ref<Node> Character;
    /// The one on `Character`, unless content names another.
    Ref<tuckaway::Image> Image;

    void Describe(Fields& fields);
};

/// Holds a portrait of each character, and shows one of them.
class CharactersCard final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The hero stands in for a character that it has no portrait of.
    void SetCharacter(CharacterId characterId);
    /// Draws that portrait as a silhouette in the colour, or as it is with none.
    void SetMaterial(CharacterId characterId, std::optional<Color> material);

private:
    const CharacterCardPair* Find(CharacterId characterId) const;

    std::vector<CharacterCardPair> _characters;
};

}  // namespace tuckaway
