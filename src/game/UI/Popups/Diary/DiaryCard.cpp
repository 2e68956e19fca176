/*
 * Shows one character's order progress and next reward, and reports a press on the claim button.
 * Init binds the card to a character and a shared record; each UpdateData then redraws from that
 * record. The card changes no progress itself: it raises OnClaimClick and waits for its owner to
 * update it.
 */
#include "game/UI/Popups/Diary/DiaryCard.h"

#include "engine/core/Log.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Configs/CharactersConfig.h"
#include "game/Configs/DiaryConfig.h"
#include "game/Helpers/LocalizationHelper.h"
#include "game/UI/Effects/UiJumper.h"
#include "game/UI/Widgets/CharactersCard.h"
#include "game/UI/Widgets/Figures.h"
#include "game/UI/Widgets/RewardIcon.h"

namespace tuckaway {

void DiaryCard::Describe(Fields& fields)
{
    fields("_claimBtn", _claimBtn);
    fields("_claimObject", _claimObject);
    fields("_charactersCard", _charactersCard);
    fields("_characterName", _characterName);
    fields("_rewardSlider", _rewardSlider);
    fields("_counterTxt", _counterTxt);
    fields("_newIcon", _newIcon);
    fields("_availableBlock", _availableBlock);
    fields("_unavailableBlock", _unavailableBlock);
    fields("_rewardBlock", _rewardBlock);
    fields("_finishedBlock", _finishedBlock);
    fields("_rewardCountTxt", _rewardCountTxt);
    fields("_rewardIcon", _rewardIcon);
    fields("_jumper", _jumper);
    fields("HideMaterial", HideMaterial);
}

void DiaryCard::OnCreated()
{
    _claimBtn->Clicked.Subscribe(this, [this] {
        // Disabled before the event is raised, so a second press does nothing. The order matters:
        // a handler may update the card at once, and ShowProgress would then enable the button
        // again.
        _claimBtn->SetInteractable(false);
        OnClaimClick.Raise(_characterId);
    });
}

void DiaryCard::Init(const CharacterConfig& config, std::shared_ptr<const CharacterDiaryData> data, bool available)
{
    _characterId = config.CharacterId;
    _data = std::move(data);
    _charactersCard->SetCharacter(_characterId);
    LocalizationHelper::TryLocalize(_characterName, "Custom/" + config.CharacterNameFull);
    // No record is passed because _data was set above; UpdateData uses its argument only when the
    // card has none.
    UpdateData(available, nullptr);
}

bool DiaryCard::UpdateData(bool available, std::shared_ptr<const CharacterDiaryData> data)
{
    // The old value is kept for the return below, which tells whether availability has changed.
    const bool wasAvailable = std::exchange(_available, available);
    _availableBlock->SetActive(available);
    _unavailableBlock->SetActive(!available);
    _charactersCard->SetMaterial(_characterId, available ? std::nullopt : std::optional(HideMaterial));

    if (available) {
        if (!_data) {
            _data = std::move(data);
        }
        // ShowProgress reads _data without a check, so an available card with no record stops
        // here.
        if (!_data) {
            Log::Error("ERROR UPDATE DIARY CARD FOR {}", _characterId);
            return false;
        }
        ShowProgress();
    }
    _newIcon->SetActive(available && IsNew());
    // An open claim asks for a sort on each update, even when availability is the same.
    return available != wasAvailable || IsClaimOpen();
}

void DiaryCard::ShowProgress()
{
    // The threshold is both the bar's maximum and the key to the reward. With 3 orders done and a
    // threshold of 5, the bar stands at 3 of 5 and the reward for 5 is looked up.
    const int threshold = _data->NextTakenRewardsForOrdersCount;
    _rewardSlider->SetMaxValue(static_cast<float>(threshold));
    _rewardSlider->SetValue(static_cast<float>(_data->CompleteOrdersCount));
    _counterTxt->SetText(FractionText(_data->CompleteOrdersCount, threshold));

    _claimObject->SetActive(_data->IsClaimable());
    _claimBtn->SetInteractable(true);
    _jumper->SwitchJump(_data->IsClaimable());

    _rewardBlock->SetActive(_data->HasRewardsLeft());
    _finishedBlock->SetActive(!_data->HasRewardsLeft());
    if (const auto* reward = _diaryConfig.GetRewardConfigByCharacterAndCount(_characterId, threshold)) {
        _rewardCountTxt->SetNumber(reward->Count);
        _rewardIcon->PrepareIcon(reward->Reward);
    }
}

void DiaryCard::OnHide()
{
    _jumper->SwitchJump(false);
}

bool DiaryCard::IsClaimOpen() const
{
    return _claimObject->IsActiveInHierarchy();
}

TUCKAWAY_COMPONENT(DiaryCard);

}  // namespace tuckaway
