#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Pool.h"
#include "game/Core/CharacterId.h"
#include "game/Core/ShopPurchaseData.h"
#include "game/UI/Framework/PopupPanel.h"

namespace tuckaway {

class Button;
class CharactersConfig;
class DiaryCard;
class DiaryModel;
class ISoundManager;
class ScrollView;
class UiInformer;
struct CharacterConfig;

/// The book of the town's people: a card for each, those with a reward to claim first and strangers last. The cards
/// are sorted only when it opens, so that none moves under the player's finger.
class DiaryPanel final : public PopupPanel {
public:
    DiaryPanel(IPopupAnimatable& popupAnimatable, CharactersConfig& charactersConfig, DiaryModel& diaryModel,
               Pool<DiaryCard>& diaryCardPool, ISoundManager& soundManager);

    void Describe(Fields& fields) override;

    void Show() override;
    void Hide() override;
    /// Scrolls to the card of a character who has been met.
    void MoveToCharacterCard(CharacterId characterId);

    Event<> OnCloseClick;

private:
    void OnCreated() override;
    void Init();
    void AddCard(const CharacterConfig& config);
    void UpdateCards();
    void Resort();
    Task<> OpenNextFrame();
    DiaryCard* FindCard(CharacterId characterId) const;

    void CardOnOnClaimClick(CharacterId characterId);
    void DiaryModelOnRewardTaken(CharacterId characterId, ShopPurchaseData reward);

    const CharactersConfig& _charactersConfig;
    DiaryModel& _diaryModel;
    Pool<DiaryCard>& _diaryCardPool;
    ISoundManager& _soundManager;

    Ref<Node> _diaryTransform;
    Ref<Button> _closeBtn;
    Ref<ScrollView> _scrollRect;
    Ref<UiInformer> _uiInformer;
    std::vector<Ref<DiaryCard>> _cards;
    Task<> _opening;
    bool _initialize = false;
};

}  // namespace tuckaway
