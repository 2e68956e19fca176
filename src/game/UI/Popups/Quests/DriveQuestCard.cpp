/*
 * Shows one quest record in a face chosen from its flags, and passes taps on as events that carry
 * the character's id. Init keeps a shared hold on the record and calls Show, which reads it
 * afresh, so a later change to the record needs another Show. While the quest waits, Update
 * rewrites the countdown until Show, StopTimer or disabling ends it.
 */
#include "game/UI/Popups/Quests/DriveQuestCard.h"

#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Configs/CharactersConfig.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Helpers/LocalizationHelper.h"
#include "game/Progression/Quests/QuestsModel.h"
#include "game/UI/Widgets/CharactersCard.h"
#include "game/UI/Widgets/Figures.h"
#include "game/UI/Widgets/TimerText.h"

namespace tuckaway {

DriveQuestCard::DriveQuestCard(QuestsModel& questsModel, GameConfiguration& gameConfig)
    : _questsModel(questsModel), _gameConfig(gameConfig)
{}

void DriveQuestCard::Describe(Fields& fields)
{
    fields("_charactersCard", _charactersCard);
    fields("_characterLevel", _characterLevel);
    fields("_characterName", _characterName);
    fields("_content", _content);
    fields("_newContent", _newContent);
    fields("_slider", _slider);
    fields("_collectTxt", _collectTxt);
    fields("_readyBlock", _readyBlock);
    fields("_playBtn", _playBtn);
    fields("_energyBlock", _energyBlock);
    fields("_energyTxt", _energyTxt);
    fields("_claimBlock", _claimBlock);
    fields("_claimBtn", _claimBtn);
    fields("_waitBlock", _waitBlock);
    fields("_buyBtn", _buyBtn);
    fields("_adsBtn", _adsBtn);
    fields("_timeTxt", _timeTxt);
    fields("_skipPriceTxt", _skipPriceTxt);
    fields("_newBuyBtn", _newBuyBtn);
    fields("_newAdsBtn", _newAdsBtn);
    fields("_newTimeTxt", _newTimeTxt);
    fields("_newSkipPriceTxt", _newSkipPriceTxt);
}

void DriveQuestCard::Init(std::shared_ptr<CharacterQuestData> data, const CharacterConfig* characterConfig)
{
    _data = std::move(data);
    _charactersCard->SetCharacter(_data->CharacterId);
    // Cards are reused through a pool, so without this the last character's name would stay when
    // there is no config.
    _characterName->SetText({});
    if (characterConfig) {
        LocalizationHelper::TryLocalize(_characterName, "Custom/" + characterConfig->CharacterNameFull);
    }
    Show();
}

void DriveQuestCard::Show()
{
    LocalizationHelper::TryLocalizeFormatted(_characterLevel, "UI/DriveQuestGamePanel_Level",
                                             std::to_string(_data->Level));
    _slider->SetMaxValue(static_cast<float>(_data->NeedCount));
    _slider->SetValue(static_cast<float>(_data->CollectedCount));
    _collectTxt->SetText(
        LocalizationHelper::GetFormattedCustomText(FractionText(_data->CollectedCount, _data->NeedCount)));

    // Each test rules out the next, so at most one of the ready, claim and wait blocks is on. A
    // quest that is both claimable and waiting counts as claimable, and an inactive one shows no
    // block. A waiting quest with InDelay set turns on _newContent in place of _content.
    const bool claimable = _data->Active && _data->IsClaimable();
    const bool waiting = _data->Active && !claimable && _data->IsWaiting();
    const bool upcoming = waiting && _data->InDelay;
    _content->SetActive(_data->Active && !upcoming);
    _newContent->SetActive(upcoming);
    _readyBlock->SetActive(_data->Active && !claimable && !waiting);
    _claimBlock->SetActive(claimable);
    _waitBlock->SetActive(waiting);

    _energyBlock->SetActive(_gameConfig.QuestsEnergySpend() >= 1);
    _energyTxt->SetNumber(_gameConfig.QuestsEnergySpend());
    _adsBtn->GetNode().SetActive(_gameConfig.QuestsSkipReward());
    _newAdsBtn->GetNode().SetActive(_gameConfig.QuestsSkipReward());

    // Update needs this flag to go on counting. The first figures are written at once, so no old
    // time is seen before it runs.
    _timerActive = waiting;
    if (waiting) {
        ShowCountdown();
    }
    // A refresh is what lets the claim button work again after a tap.
    _lock = false;
}

void DriveQuestCard::PlayClick()
{
    OnPlayClick.Raise(_data->CharacterId);
}

void DriveQuestCard::ClaimClick()
{
    // The first tap finds false and raises the event. A second one finds true and is dropped, so
    // one claim is sent between two refreshes.
    if (!std::exchange(_lock, true)) {
        OnClaimClick.Raise(_data->CharacterId);
    }
}

void DriveQuestCard::BuyClick()
{
    OnBuyClick.Raise(_data->CharacterId);
}

void DriveQuestCard::AdsClick()
{
    OnAdsClick.Raise(_data->CharacterId);
}

void DriveQuestCard::OnCreated()
{
    _playBtn->Clicked.Subscribe(this, &DriveQuestCard::PlayClick);
    _claimBtn->Clicked.Subscribe(this, &DriveQuestCard::ClaimClick);
    _buyBtn->Clicked.Subscribe(this, &DriveQuestCard::BuyClick);
    _newBuyBtn->Clicked.Subscribe(this, &DriveQuestCard::BuyClick);
    _adsBtn->Clicked.Subscribe(this, &DriveQuestCard::AdsClick);
    _newAdsBtn->Clicked.Subscribe(this, &DriveQuestCard::AdsClick);
}

void DriveQuestCard::Update()
{
    if (_timerActive) {
        ShowCountdown();
    }
}

void DriveQuestCard::ShowCountdown()
{
    // Each waiting face has its own time and price texts, and only those of the visible face are
    // written.
    Text& time = _data->InDelay ? *_newTimeTxt : *_timeTxt;
    Text& price = _data->InDelay ? *_newSkipPriceTxt : *_skipPriceTxt;
    // A minute that has begun counts whole.
    const TimeSpan shown = _questsModel.GetWaitLeft(*_data) + TimeSpan::FromMinutes(1);
    // With 20 seconds left, the sum is 1 minute 20 seconds, so the text gets 0 hours and 1 minute,
    // not two zeros.
    time.SetText(TimerText("UI/DriveQuestCharacterCard_Timer", shown.Hours(), shown.Minutes()));
    price.SetNumber(_questsModel.GetSkipPrice(*_data));
}

TUCKAWAY_COMPONENT(DriveQuestCard);

}  // namespace tuckaway
