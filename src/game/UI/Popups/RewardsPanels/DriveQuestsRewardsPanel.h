#pragma once

#include "engine/core/Event.h"
#include "game/Core/CharacterId.h"
#include "game/UI/Framework/PopupPanel.h"

namespace tuckaway {

class Button;
class CharactersCard;
class Slider;
class Text;

/// The end of a drive, with how far the quest has come. Its reward is claimed in the town.
class DriveQuestsRewardsPanel final : public PopupPanel {
public:
    using PopupPanel::PopupPanel;

    void Describe(Fields& fields) override;

    void Init(int need, int collect, CharacterId characterId);

    /// With whether the quest is complete.
    Event<bool> OnClose;

private:
    void OnCreated() override;

    Ref<CharactersCard> _charactersCard;
    Ref<Slider> _slider;
    Ref<Text> _collectTxt;
    Ref<Text> _caption;
    Ref<Button> _closeBtn;
    /// What is only seen when the quest is complete, and what only when it is not.
    std::vector<Ref<Node>> _winObjects;
    std::vector<Ref<Node>> _unfinishedObjects;

    bool _win = false;
};

}  // namespace tuckaway
