#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/Core/CharacterId.h"

namespace tuckaway {

class Button;
class CharactersCard;
class Text;

/// The next character to bring drive quests, and the player level at which they do.
class DriveQuestTeaserCard final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Also shows it.
    void Init(CharacterId characterId, int levelId);
    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }
    bool IsActive() const { return GetNode().IsActive(); }

    Event<> OnClick;

private:
    void OnCreated() override;

    Ref<CharactersCard> _charactersCard;
    Ref<Text> _levelTxt;
    Ref<Button> _button;
};

}  // namespace tuckaway
