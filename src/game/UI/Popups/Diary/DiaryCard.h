#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/Progression/Diary/DiaryData.h"

namespace tuckaway {

class Button;
class CharactersCard;
class DiaryConfig;
class RewardIcon;
class Slider;
class Text;
class UiJumper;
struct CharacterConfig;

/// One character in the diary: the way to the next reward, or a silhouette until the two have met.
class DiaryCard final : public Component {
public:
    explicit DiaryCard(DiaryConfig& diaryConfig) : _diaryConfig(diaryConfig) {}

    void Describe(Fields& fields) override;

    void Init(const CharacterConfig& config, std::shared_ptr<const CharacterDiaryData> data, bool available);
    /// A card that has a record keeps it. Answers whether the list needs sorting again.
    bool UpdateData(bool available, std::shared_ptr<const CharacterDiaryData> data);
    void OnHide();

    CharacterId GetCharacter() const { return _characterId; }
    bool Available() const { return _available; }
    bool IsNew() const { return _data && _data->IsNew; }
    bool IsClaimOpen() const;

    /// Once only, until the card is updated.
    Event<CharacterId> OnClaimClick;

private:
    void OnCreated() override;
    void ShowProgress();

    const DiaryConfig& _diaryConfig;

    Ref<Button> _claimBtn;
    Ref<Node> _claimObject;
    Ref<CharactersCard> _charactersCard;
    Ref<Text> _characterName;
    Ref<Slider> _rewardSlider;
    Ref<Text> _counterTxt;
    Ref<Node> _newIcon;
    Ref<Node> _availableBlock;
    Ref<Node> _unavailableBlock;
    Ref<Node> _rewardBlock;
    Ref<Node> _finishedBlock;
    Ref<Text> _rewardCountTxt;
    Ref<RewardIcon> _rewardIcon;
    Ref<UiJumper> _jumper;
    /// The colour of a stranger's silhouette.
    Color HideMaterial;

    std::shared_ptr<const CharacterDiaryData> _data;
    CharacterId _characterId = CharacterId::Hero;
    bool _available = false;
};

}  // namespace tuckaway
