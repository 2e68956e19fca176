#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/Core/CharacterId.h"

namespace tuckaway {

class Button;
class CharactersCard;
class GameConfiguration;
class QuestsModel;
class Slider;
class Text;
struct CharacterConfig;
struct CharacterQuestData;

/// One character's drive quest: ready to play, waiting, or ready to claim. A wait has two faces, since the one before
/// a new quest has no progress to show.
class DriveQuestCard final : public Component {
public:
    DriveQuestCard(QuestsModel& questsModel, GameConfiguration& gameConfig);

    void Describe(Fields& fields) override;

    /// Without a `characterConfig` the card has no name.
    void Init(std::shared_ptr<CharacterQuestData> data, const CharacterConfig* characterConfig);
    /// Brings it up to date with its record.
    void Show();
    void StopTimer() { _timerActive = false; }

    const CharacterQuestData& Data() const { return *_data; }

    void PlayClick();
    void ClaimClick();
    void BuyClick();
    void AdsClick();

    Event<CharacterId> OnClaimClick;
    Event<CharacterId> OnPlayClick;
    Event<CharacterId> OnBuyClick;
    Event<CharacterId> OnAdsClick;

private:
    void OnCreated() override;
    void Update() override;
    void OnDisabled() override { StopTimer(); }

    void ShowCountdown();

    const QuestsModel& _questsModel;
    const GameConfiguration& _gameConfig;

    Ref<CharactersCard> _charactersCard;
    Ref<Text> _characterLevel;
    Ref<Text> _characterName;
    Ref<Node> _content;
    Ref<Node> _newContent;
    Ref<Slider> _slider;
    Ref<Text> _collectTxt;
    Ref<Node> _readyBlock;
    Ref<Button> _playBtn;
    Ref<Node> _energyBlock;
    Ref<Text> _energyTxt;
    Ref<Node> _claimBlock;
    Ref<Button> _claimBtn;
    Ref<Node> _waitBlock;
    Ref<Button> _buyBtn;
    Ref<Button> _adsBtn;
    Ref<Text> _timeTxt;
    Ref<Text> _skipPriceTxt;
    Ref<Button> _newBuyBtn;
    Ref<Button> _newAdsBtn;
    Ref<Text> _newTimeTxt;
    Ref<Text> _newSkipPriceTxt;

    std::shared_ptr<CharacterQuestData> _data;
    bool _timerActive = false;
    /// A claim was sent, and the card has not been refreshed since.
    bool _lock = false;
};

}  // namespace tuckaway
