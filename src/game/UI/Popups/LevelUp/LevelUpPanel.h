#pragma once

#include "game/Configs/PlayerConfigTown.h"
#include "game/UI/Framework/PopupPanel.h"
#include "game/UI/Popups/RewardsPanels/DoubleRewardOffer.h"

namespace tuckaway {

class Button;
class CanvasGroup;
class GameConfiguration;
class ISoundManager;
class LevelUpGiftIcon;
class PlayerInfo;
class Rotator;
class Text;

/// Greets a new player level. The gifts that it shows are paid already; it only pays the second lot, for an advert.
class LevelUpPanel final : public PopupPanel {
public:
    LevelUpPanel(IPopupAnimatable& popupAnimatable, PlayerInfo& playerInfo, PlayerConfigTown& playerConfig,
                 ISoundManager& soundManager, IAdsSystem& adsSystem, GameConfiguration& gameConfiguration,
                 AnalyticsService& analyticsService);

    void Describe(Fields& fields) override;

    /// Offline there is no offer.
    void SetIsConnect(bool isConnect) { _isConnect = isConnect; }
    void Show(bool isConnect);
    void Show() override;

    /// Where the gifts fly from. For energy that is the full refill's icon, shown or not.
    Ref<Node> GetGemsIconTransform() const;
    Ref<Node> GetEnergyIconTransform() const;

    /// It is closing. With the level's row, whether or not that was doubled.
    Event<PlayerXPLevelTown> OnShowClick;

private:
    void OnCreated() override;
    void Update() override;

    Task<> Greet();
    void ShowGifts(int times);
    void SetButtonsEnabled(bool enabled);
    void OnShowClickListener();
    Task<> OnDoubleClickListener();
    void PayAgain();
    void SendRewardEvent(bool agree);
    void SendFirstLevelStep(const std::string& stepName);

    PlayerInfo& _playerInfo;
    const PlayerConfigTown& _playerConfig;
    ISoundManager& _soundManager;
    const GameConfiguration& _gameConfiguration;
    AnalyticsService& _analyticsService;
    DoubleRewardOffer _offer;

    Ref<Text> _levelText;
    /// The way out beside the offer.
    Ref<Button> _showButton;
    Ref<CanvasGroup> _showButtonCanvasGroup;
    /// The way out when there is no offer.
    Ref<Button> _getRewardButton;
    Ref<Button> _doubleRewardButton;
    Ref<Text> _showButtonTxt;
    Ref<Rotator> _rotateFX;
    /// Degrees a second.
    float _rotateSpeed = 0;
    Ref<LevelUpGiftIcon> _energyGift;
    Ref<LevelUpGiftIcon> _energyFullGift;
    Ref<LevelUpGiftIcon> _gemsGift;
    Ref<LevelUpGiftIcon> _lampGift;
    Ref<LevelUpGiftIcon> _compassGift;
    Ref<LevelUpGiftIcon> _magnetGift;
    Ref<Node> _getReward;
    Ref<Node> _doubleReward;
    Ref<ParticleImage> _particleImage;

    PlayerXPLevelTown _levelConfig;
    bool _isConnect = false;
    Task<> _showButtonDelay;
};

}  // namespace tuckaway
