#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Pool.h"
#include "game/Core/CharacterId.h"
#include "game/Core/CurrencyType.h"
#include "game/UI/Framework/PopupPanel.h"

namespace tuckaway {

class AnalyticsService;
class Button;
class CharactersConfig;
class DriveQuestCard;
class DriveQuestPanelMap;
class DriveQuestTeaserCard;
class GameConfiguration;
class ISoundManager;
class PlayerConfigTown;
class PlayerInfo;
class QuestsModel;
class ScrollView;
class Tutorial;
class UiInformer;
struct CharacterQuestData;

/// The drive quests, as cards below a map that marks where each one runs. It takes the energy for a drive itself.
/// The cards are built when it is first shown, and follow the model from then on.
class DriveQuestsPanel final : public PopupPanel {
public:
    DriveQuestsPanel(IPopupAnimatable& popupAnimatable, ISoundManager& soundManager, QuestsModel& questsModel,
                     Pool<DriveQuestCard>& cardPool, GameConfiguration& gameConfig, CharactersConfig& charactersConfig,
                     PlayerInfo& playerInfo, AnalyticsService& analyticsService, Tutorial& tutorial,
                     PlayerConfigTown& playerConfig);

    void Describe(Fields& fields) override;
    void Show() override;
    void Hide() override;

    /// The scale of the whole UI.
    void SetScale(float scale);

    Event<> OnCloseClick;
    Event<> OnTeaserClick;
    /// The first opening has ended the lesson that points at the lobby's button.
    Event<> OnShowWithTutorialArrowClick;
    /// The drive is paid for.
    Event<CharacterId> OnPlayClick;
    Event<CurrencyType> NoEnoughtCurrency;

private:
    void OnCreated() override;

    Task<> ShowNextFrame();
    void ShowTeaser();
    void Build();
    void Refresh();
    void AddCard(std::shared_ptr<CharacterQuestData> quest);
    DriveQuestCard* FindCard(CharacterId characterId) const;
    void MoveToTop(DriveQuestCard& card);
    void FillMap();

    void OnMarkClick(CharacterId characterId);
    void Play(CharacterId characterId);
    void Claim(CharacterId characterId);
    void SkipForGems(CharacterId characterId);
    void SkipForAdvert(CharacterId characterId);

    ISoundManager& _soundManager;
    QuestsModel& _questsModel;
    Pool<DriveQuestCard>& _cardPool;
    const GameConfiguration& _gameConfig;
    const CharactersConfig& _charactersConfig;
    PlayerInfo& _playerInfo;
    AnalyticsService& _analyticsService;
    Tutorial& _tutorial;
    const PlayerConfigTown& _playerConfig;

    Ref<ScrollView> _scrollRect;
    Ref<UiInformer> _uiInformer;
    Ref<Button> _closeBtn;
    Ref<Node> _contentTransform;
    Ref<DriveQuestPanelMap> _map;
    /// The first child of `_contentTransform`.
    Ref<DriveQuestTeaserCard> _teaserCard;

    std::vector<Ref<DriveQuestCard>> _cards;
    bool _initialize = false;
    /// Keeps a second tap from paying for a second drive.
    bool _lockCards = false;
};

}  // namespace tuckaway
