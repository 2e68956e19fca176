/*
 * Builds the diary's cards on the first Show and refreshes them on later ones, then opens the
 * popup a frame later. Claims go from a card to the model, and the model's RewardTaken event comes
 * back to redraw that card and show the reward. Sorting only reorders the nodes in the scene;
 * _cards keeps the order of the config.
 */
#include "game/UI/Popups/Diary/DiaryPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/Configs/CharactersConfig.h"
#include "game/Helpers/LogText.h"
#include "game/Helpers/ScrollToCenterElementScrollRect.h"
#include "game/Infrastructure/SoundManager/ISoundManager.h"
#include "game/Progression/Diary/DiaryModel.h"
#include "game/UI/Framework/UiInformer.h"
#include "game/UI/Popups/Diary/DiaryCard.h"

namespace tuckaway {
namespace {

constexpr std::size_t CardsInView = 3;

enum class Rank { Claimable, New, Met, Stranger };

// Availability is tested first, so a stranger stays a stranger whatever its other marks say. A
// card that is both claimable and new counts as claimable.
Rank RankOf(const DiaryCard& card)
{
    if (!card.Available()) {
        return Rank::Stranger;
    }
    return card.IsClaimOpen() ? Rank::Claimable : card.IsNew() ? Rank::New : Rank::Met;
}

}  // namespace

DiaryPanel::DiaryPanel(IPopupAnimatable& popupAnimatable, CharactersConfig& charactersConfig, DiaryModel& diaryModel,
                       Pool<DiaryCard>& diaryCardPool, ISoundManager& soundManager)
    : PopupPanel(popupAnimatable), _charactersConfig(charactersConfig), _diaryModel(diaryModel),
      _diaryCardPool(diaryCardPool), _soundManager(soundManager)
{}

void DiaryPanel::Describe(Fields& fields)
{
    PopupPanel::Describe(fields);
    fields("_diaryTransform", _diaryTransform);
    fields("_closeBtn", _closeBtn);
    fields("_scrollRect", _scrollRect);
    fields("_uiInformer", _uiInformer);
}

void DiaryPanel::OnCreated()
{
    PopupPanel::OnCreated();
    _closeBtn->Clicked.Forward(this, OnCloseClick);
    _diaryModel.RewardTaken.Subscribe(this, &DiaryPanel::DiaryModelOnRewardTaken);
}

void DiaryPanel::Show()
{
    if (_initialize) {
        UpdateCards();
    } else {
        Init();
    }
    // An opening still waiting for its frame is dropped, so two quick calls to Show don't open the
    // panel twice.
    _opening.Cancel();
    _opening = OpenNextFrame();
}

void DiaryPanel::Hide()
{
    // Without this, a panel hidden before its frame came would open after all.
    _opening.Cancel();
    PopupPanel::Hide();
    _uiInformer->Clear();
    for (const auto& card : _cards) {
        card->OnHide();
    }
}

void DiaryPanel::MoveToCharacterCard(CharacterId characterId)
{
    if (const DiaryCard* card = FindCard(characterId); card && card->Available()) {
        ScrollToCenterElementScrollRect::ScrollToCenter(*_scrollRect, card->GetNode().Get<RectTransform>());
    }
}

void DiaryPanel::Init()
{
    _initialize = true;
    for (const CharacterConfig& config : _charactersConfig.CharacterConfigs) {
        // Hero gets no card, so FindCard answers null for it.
        if (config.CharacterId != CharacterId::Hero) {
            AddCard(config);
        }
    }
    Resort();
}

void DiaryPanel::AddCard(const CharacterConfig& config)
{
    const bool available = _diaryModel.CharacterIsAvailable(config.CharacterId);
    Log::Info("DIARY ADD CARD {} {}", config.CharacterId, FlagText(available));
    DiaryCard& card = _diaryCardPool.Spawn(_diaryTransform.Get());
    card.GetNode().SetLocalScale(1);
    card.Init(config, _diaryModel.GetCharacterDiaryData(config.CharacterId), available);
    card.OnClaimClick.Subscribe(this, &DiaryPanel::CardOnOnClaimClick);
    _cards.emplace_back(card);
}

void DiaryPanel::UpdateCards()
{
    bool needResort = false;
    for (const auto& card : _cards) {
        const CharacterId id = card->GetCharacter();
        // The card is updated on the right of |=, which doesn't short-circuit. With || the cards
        // after the first true would not be updated.
        needResort |= card->UpdateData(_diaryModel.CharacterIsAvailable(id), _diaryModel.GetCharacterDiaryData(id));
    }
    if (needResort) {
        Resort();
    }
}

void DiaryPanel::Resort()
{
    // Each pass moves the cards of one rank to the end, so the last rank ends up last and cards of
    // equal rank keep their config order. Met A, claimable B, stranger C and claimable D become B,
    // D, A, C.
    for (const Rank rank : {Rank::Claimable, Rank::New, Rank::Met, Rank::Stranger}) {
        for (const auto& card : _cards) {
            if (RankOf(*card) == rank) {
                card->GetNode().SetAsLastSibling();
            }
        }
    }
}

Task<> DiaryPanel::OpenNextFrame()
{
    co_await NextFrame();
    // Only a list longer than the view goes back to its top, which is 1; any leftover scrolling is
    // stopped first so that it can't carry the list away again.
    if (_cards.size() > CardsInView) {
        _scrollRect->StopMovement();
        _scrollRect->SetVerticalNormalizedPosition(1);
    }
    PopupPanel::Show();
    // Told last, after the cards have read their new marks for this opening.
    _diaryModel.NeedClearNewContent();
}

DiaryCard* DiaryPanel::FindCard(CharacterId characterId) const
{
    const auto found = std::ranges::find(_cards, characterId, &DiaryCard::GetCharacter);
    return found == _cards.end() ? nullptr : found->Get();
}

void DiaryPanel::CardOnOnClaimClick(CharacterId characterId)
{
    // The sound plays only when the model accepts the claim.
    if (_diaryModel.OnClaimReward(characterId)) {
        _soundManager.PlayUISound(UISoundId::RewardsButton, false);
    }
}

void DiaryPanel::DiaryModelOnRewardTaken(CharacterId characterId, ShopPurchaseData reward)
{
    if (DiaryCard* card = FindCard(characterId)) {
        // Null leaves the card with the record it has. The answer about sorting is dropped on
        // purpose, so the cards stay in place while the panel is open.
        card->UpdateData(true, nullptr);
        _uiInformer->Init(reward);
    }
}

TUCKAWAY_COMPONENT(DiaryPanel);

}  // namespace tuckaway
