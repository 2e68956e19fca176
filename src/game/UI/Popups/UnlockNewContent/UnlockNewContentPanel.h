#pragma once

#include "engine/core/Event.h"
#include "game/UI/Framework/PopupPanel.h"

namespace tuckaway {

class Button;
class CharactersCard;
struct UnlockPromoteData;

/// Introduces the character that a new level has brought to the town.
class UnlockNewContentPanel final : public PopupPanel {
public:
    using PopupPanel::PopupPanel;

    void Describe(Fields& fields) override;

    void Init(const UnlockPromoteData& data);

    Event<> OnCloseClick;

private:
    void OnCreated() override;
    void OnOkClick();

    Ref<Button> _okBtn;
    Ref<Node> _character;
    Ref<Node> _persAndCharacter;
    Ref<CharactersCard> _charactersCard;
};

}  // namespace tuckaway
