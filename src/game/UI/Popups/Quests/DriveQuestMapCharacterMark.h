#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/Core/CharacterId.h"

namespace tuckaway {

class Button;
class CharactersCard;

/// A pin with a character's portrait, on the map of the drive quests.
class DriveQuestMapCharacterMark final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(bool show, CharacterId characterId, Vec2 position);

    Event<CharacterId> OnClick;

private:
    void OnCreated() override;

    Ref<CharactersCard> _charactersCard;
    Ref<Button> _button;
    CharacterId _characterId = CharacterId::Hero;
};

}  // namespace tuckaway
