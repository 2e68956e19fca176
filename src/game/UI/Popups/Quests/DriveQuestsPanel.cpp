/*
 * Keeps a card for each active quest of the model and turns taps on the cards into payments,
 * claims and skips. The first Show runs Build, which opens the way for Refresh; that then runs on
 * each Show and whenever the model raises ImportantChanged. Refresh adds and drops cards, then
 * hands the rest to the map. Cards and marks name their quest by character id, which FindCard
 * leads back to a card.
 */
#include "game/UI/Popups/Quests/DriveQuestsPanel.h"

#include "engine/core/Waits.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/Configs/CharactersConfig.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Configs/Lookup.h"
#include "game/Configs/PlayerConfigTown.h"
#include "game/Configs/QuestsConfig.h"
#include "game/Infrastructure/Analytics/AnalyticsService.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Infrastructure/SoundManager/ISoundManager.h"
#include "game/Progression/Quests/QuestsModel.h"
#include "game/Progression/Tutorial/Tutorial.h"
#include "game/UI/Framework/UiInformer.h"
#include "game/UI/Popups/Quests/DriveQuestCard.h"
#include "game/UI/Popups/Quests/DriveQuestPanelMap.h"
#include "game/UI/Popups/Quests/DriveQuestTeaserCard.h"

namespace tuckaway {

DriveQuestsPanel::DriveQuestsPanel(IPopupAnimatable& popupAnimatable, ISoundManager& soundManager,
                                   QuestsModel& questsModel, Pool<DriveQuestCard>& cardPool,
                                   GameConfiguration& gameConfig, CharactersConfig& charactersConfig,
                                   PlayerInfo& playerInfo, AnalyticsService& analyticsService, Tutorial& tutorial,
                                   PlayerConfigTown& playerConfig)
    : PopupPanel(popupAnimatable), _soundManager(soundManager), _questsModel(questsModel), _cardPool(cardPool),
      _gameConfig(gameConfig), _charactersConfig(charactersConfig), _playerInfo(playerInfo),
      _analyticsService(analyticsService), _tutorial(tutorial), _playerConfig(playerConfig)
{}

void DriveQuestsPanel::Describe(Fields& fields)
{
    PopupPanel::Describe(fields);
    fields("_scrollRect", _scrollRect);
    fields("_uiInformer", _uiInformer);
    fields("_closeBtn", _closeBtn);
    fields("_contentTransform", _contentTransform);
    fields("_map", _map);
    fields("_teaserCard", _teaserCard);
}

void DriveQuestsPanel::Show()
{
    // Play leaves the lock set after a paid start, so the next showing has to free the cards.
    _lockCards = false;
    ShowTeaser();
    if (!_initialize) {
        Build();
    }
    // This has to follow Build, since Refresh does nothing until _initialize is set.
    Refresh();
    // Each claimable card goes directly below the teaser, so of two, the later one in _cards ends
    // up higher. Only the nodes move; _cards keeps its order.
    for (const auto& card : _cards) {
        if (card->Data().IsClaimable()) {
            MoveToTop(*card);
        }
    }
    ShowNextFrame();
}

void DriveQuestsPanel::Hide()
{
    PopupPanel::Hide();
    _uiInformer->Clear();
    for (const auto& card : _cards) {
        // The next Show starts the countdowns again, as Refresh calls Show on each card it keeps.
        card->StopTimer();
    }
}

void DriveQuestsPanel::SetScale(float scale)
{
    _map->SetScale(scale);
}

void DriveQuestsPanel::OnCreated()
{
    PopupPanel::OnCreated();
    _closeBtn->Clicked.Forward(this, OnCloseClick);
    _questsModel.ImportantChanged.Subscribe(this, &DriveQuestsPanel::Refresh);
    _map->OnMarkClick.Subscribe(this, &DriveQuestsPanel::OnMarkClick);
    _teaserCard->OnClick.Forward(this, OnTeaserClick);
}

Task<> DriveQuestsPanel::ShowNextFrame()
{
    // Show has returned by the time the rest runs, so the scroll position is set a frame after the
    // cards were added and moved.
    co_await NextFrame();
    _scrollRect->SetVerticalNormalizedPosition(1);
    PopupPanel::Show();
}

void DriveQuestsPanel::ShowTeaser()
{
    const CharacterId character = _questsModel.TeaserCharacterId();
    // Hero is taken to mean that there is no character to announce.
    if (character == CharacterId::Hero) {
        _teaserCard->Hide();
    } else {
        _teaserCard->Init(character, _playerConfig.GetCharacterlevel(character));
    }
}

void DriveQuestsPanel::Build()
{
    // Set before the model is called, so if OnShow raises ImportantChanged, Refresh is not turned
    // away.
    _initialize = true;
    _questsModel.OnShow();
    if (!_tutorial.QuestsIsShowed()) {
        _tutorial.QuestsShowed();
        OnShowWithTutorialArrowClick.Raise();
    }
    _map->Init();
}

void DriveQuestsPanel::Refresh()
{
    // The subscription is made in OnCreated, so the model can report a change before the first
    // Show; no cards are made for it then.
    if (!_initialize) {
        return;
    }
    const auto quests = _questsModel.GetActiveCharacterQuestDatas();
    std::vector<CharacterId> active;
    for (const auto& quest : quests) {
        active.push_back(quest->CharacterId);
        if (!FindCard(quest->CharacterId)) {
            AddCard(quest);
        }
    }
    // The old list is moved out and _cards is filled anew, so nothing is erased from a list being
    // walked. With cards A, B and C and only A and C active, B goes back to the pool and _cards
    // ends as A, C.
    for (const auto& card : std::exchange(_cards, {})) {
        if (Contains(active, card->Data().CharacterId)) {
            card->Show();
            _cards.push_back(card);
        } else {
            _cardPool.Despawn(*card);
        }
    }
    FillMap();
}

void DriveQuestsPanel::AddCard(std::shared_ptr<CharacterQuestData> quest)
{
    const CharacterConfig* character =
        FindFirst(_charactersConfig.CharacterConfigs, &CharacterConfig::CharacterId, quest->CharacterId);
    DriveQuestCard& card = _cardPool.Spawn(&*_contentTransform);
    card.GetNode().SetLocalScale(1);
    card.Init(std::move(quest), character);
    card.OnPlayClick.Subscribe(this, &DriveQuestsPanel::Play);
    card.OnClaimClick.Subscribe(this, &DriveQuestsPanel::Claim);
    card.OnBuyClick.Subscribe(this, &DriveQuestsPanel::SkipForGems);
    card.OnAdsClick.Subscribe(this, &DriveQuestsPanel::SkipForAdvert);
    _cards.emplace_back(card);
}

DriveQuestCard* DriveQuestsPanel::FindCard(CharacterId characterId) const
{
    const auto found =
        std::ranges::find(_cards, characterId, [](const auto& card) { return card->Data().CharacterId; });
    // Null means that the character has no card, which is how Refresh knows to add one.
    return found != _cards.end() ? &**found : nullptr;
}

void DriveQuestsPanel::MoveToTop(DriveQuestCard& card)
{
    // A hidden teaser has to stay the first child too, or it would turn up below a card.
    card.GetNode().SetSiblingIndex(_teaserCard->GetNode().SiblingIndex() + 1);
}

void DriveQuestsPanel::FillMap()
{
    std::vector<std::pair<CharacterId, LevelId>> quests;
    for (const auto& card : _cards) {
        quests.emplace_back(card->Data().CharacterId, card->Data().LevelId);
    }
    _map->Show(quests);
}

void DriveQuestsPanel::OnMarkClick(CharacterId characterId)
{
    if (DriveQuestCard* card = FindCard(characterId)) {
        MoveToTop(*card);
        _scrollRect->SetVerticalNormalizedPosition(1);
    }
}

void DriveQuestsPanel::Play(CharacterId characterId)
{
    // The first tap finds false and goes on with the lock taken. Later taps, on whichever card,
    // stop here.
    if (std::exchange(_lockCards, true)) {
        return;
    }
    const int price = _gameConfig.QuestsEnergySpend();
    // With a price of 0 or less, or with unlimited energy, TakeEnergy is not called at all, and
    // the drive starts.
    const bool free = price <= 0 || _playerInfo.IsUnlimitedEnergy();
    if (free || _playerInfo.TakeEnergy(static_cast<float>(price), "startQuest", ToString(characterId))) {
        OnPlayClick.Raise(characterId);
        return;
    }
    _analyticsService.SendMobileEvent("quest_out_of_energy");
    NoEnoughtCurrency.Raise(CurrencyType::Energy);
    // Nothing was paid, so the player may try again during the same showing.
    _lockCards = false;
}

void DriveQuestsPanel::Claim(CharacterId characterId)
{
    // Without a reward there is neither sound nor reward display. The card that sent the claim
    // stays locked until it is refreshed.
    if (const QuestRewardConfig* reward = _questsModel.EndQuest(characterId)) {
        _soundManager.PlayUISound(UISoundId::RewardsButton);
        _uiInformer->Init(ShopPurchaseData{reward->Reward, reward->Count});
    }
}

void DriveQuestsPanel::SkipForGems(CharacterId characterId)
{
    // The flag tells the two ways of skipping apart: false for gems, true for an advert.
    _questsModel.TrySkip(characterId, false);
}

void DriveQuestsPanel::SkipForAdvert(CharacterId characterId)
{
    _questsModel.TrySkip(characterId, true);
}

TUCKAWAY_COMPONENT(DriveQuestsPanel);

}  // namespace tuckaway
