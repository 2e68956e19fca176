/*
 * Greets a level, shows its gifts and may offer them a second time for an advert. Show starts
 * Greet, which loads the level's row into `_levelConfig`; the gifts, the payment and the events
 * read that copy. From there a plain press closes the panel through OnShowClickListener, while a
 * press on the double button runs the offer, whose Earned event leads to PayAgain and whose Missed
 * event leads to the closing path. `_isConnect` has to be set before Show, as it decides whether
 * there is an offer.
 */
#include "game/UI/Popups/LevelUp/LevelUpPanel.h"

#include "engine/core/Clock.h"
#include "engine/particles/ParticleImage.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Helpers/LocalizationHelper.h"
#include "game/Helpers/Rotator.h"
#include "game/Infrastructure/PlayerInfo/PlayerInfo.h"
#include "game/Infrastructure/SoundManager/ISoundManager.h"
#include "game/UI/Popups/LevelUp/LevelUpGiftIcon.h"
#include "game/UI/Popups/RewardsPanels/FadeInLater.h"

namespace tuckaway {
namespace {

// The value of a level's Energy that stands for a full refill and not for an amount.
constexpr int FullRefill = -1;

}  // namespace

LevelUpPanel::LevelUpPanel(IPopupAnimatable& popupAnimatable, PlayerInfo& playerInfo, PlayerConfigTown& playerConfig,
                           ISoundManager& soundManager, IAdsSystem& adsSystem, GameConfiguration& gameConfiguration,
                           AnalyticsService& analyticsService)
    : PopupPanel(popupAnimatable), _playerInfo(playerInfo), _playerConfig(playerConfig), _soundManager(soundManager),
      _gameConfiguration(gameConfiguration), _analyticsService(analyticsService),
      _offer(adsSystem, AdsType::LevelUpDoubleReward, analyticsService, "double_reward_level")
{}

void LevelUpPanel::Describe(Fields& fields)
{
    PopupPanel::Describe(fields);
    fields("_levelText", _levelText);
    fields("_showButton", _showButton);
    fields("_showButtonCanvasGroup", _showButtonCanvasGroup);
    fields("_getRewardButton", _getRewardButton);
    fields("_doubleRewardButton", _doubleRewardButton);
    fields("_showButtonTxt", _showButtonTxt);
    fields("_rotateFX", _rotateFX);
    fields("_rotateSpeed", _rotateSpeed);
    fields("_energyGift", _energyGift);
    fields("_energyFullGift", _energyFullGift);
    fields("_gemsGift", _gemsGift);
    fields("_lampGift", _lampGift);
    fields("_compassGift", _compassGift);
    fields("_magnetGift", _magnetGift);
    fields("_getReward", _getReward);
    fields("_doubleReward", _doubleReward);
    fields("_particleImage", _particleImage);
}

void LevelUpPanel::OnCreated()
{
    PopupPanel::OnCreated();
    _showButton->Clicked.Subscribe(this, &LevelUpPanel::OnShowClickListener);
    _getRewardButton->Clicked.Subscribe(this, &LevelUpPanel::OnShowClickListener);
    _doubleRewardButton->Clicked.Subscribe(this, &LevelUpPanel::OnDoubleClickListener);
    _offer.Earned.Subscribe(this, &LevelUpPanel::PayAgain);
    _offer.Missed.Subscribe(this, &LevelUpPanel::OnShowClickListener);
}

void LevelUpPanel::Update()
{
    if (IsActive()) {
        // Scaled by the frame time, so the speed doesn't depend on the frame rate: 90 degrees a
        // second over 0.02 seconds turns 1.8 degrees.
        _rotateFX->Rotate(_rotateSpeed * Clock::DeltaTime());
    }
}

Ref<Node> LevelUpPanel::GetGemsIconTransform() const
{
    return _gemsGift->GetNode();
}

Ref<Node> LevelUpPanel::GetEnergyIconTransform() const
{
    return _energyFullGift->GetNode();
}

void LevelUpPanel::Show(bool isConnect)
{
    _isConnect = isConnect;
    Show();
}

void LevelUpPanel::Show()
{
    // A wait left over from an earlier showing would otherwise go on and bring in the button of
    // this one.
    _showButtonDelay.Cancel();
    Greet();
}

Task<> LevelUpPanel::Greet()
{
    const int level = _playerInfo.CurrentPlayerLevel();
    const PlayerXPLevelTown* row = _playerConfig.GetPlayerXpLevel(level);
    // A level without a row is still greeted, with its number and the defaults of the other
    // fields.
    _levelConfig = row ? *row : PlayerXPLevelTown{.Level = level};
    _levelText->SetNumber(level);
    ShowGifts(1);
    LocalizationHelper::TryLocalize(_showButtonTxt, "UI/LevelUpPanel_GotIt");

    // The level limit is inclusive: with a limit of 3, level 2 gets no offer and level 3 can get
    // one.
    const bool offered = level >= _gameConfiguration.ShowLevelDoubleRewardFrom() &&
                         _gameConfiguration.ShowDoubleLevelUpAds() && _isConnect;
    _offer.Reset(offered, {{"level_num", level}});
    _doubleReward->SetActive(offered);
    _getReward->SetActive(!offered);
    // Hidden at first in either case; only an offer brings it in later, after ShowMeDelay().
    _showButton->GetNode().SetActive(false);
    SetButtonsEnabled(true);

    _soundManager.PlayMetaGameSound(MetaGameSoundId::LevelUp, false);
    PopupPanel::Show();
    _particleImage->Play();
    if (offered) {
        _showButtonDelay = FadeInLater(*_showButtonCanvasGroup, _gameConfiguration.ShowMeDelay());
        co_await _showButtonDelay;
        // A press on the double button meanwhile disabled it too.
        _showButton->SetEnabled(true);
    }
    SendFirstLevelStep("step_8_first_level_up");
}

void LevelUpPanel::ShowGifts(int times)
{
    _energyGift->Init(times * _levelConfig.Energy);
    // A full refill is -1, so the energy icon above gets -1 or -2 and hides, and this one shows +1
    // whatever `times` is.
    _energyFullGift->Init(_levelConfig.Energy == FullRefill ? 1 : 0);
    _gemsGift->Init(times * _levelConfig.Crystals);
    _lampGift->Init(times * _levelConfig.Lamp);
    _compassGift->Init(times * _levelConfig.Compass);
    _magnetGift->Init(times * _levelConfig.Magnet);
}

void LevelUpPanel::SetButtonsEnabled(bool enabled)
{
    for (const auto& button : {_showButton, _getRewardButton, _doubleRewardButton}) {
        button->SetEnabled(enabled);
    }
}

void LevelUpPanel::OnShowClickListener()
{
    // Comes first, so that a second press can't raise OnShowClick again while the panel closes.
    SetButtonsEnabled(false);
    SendRewardEvent(false);
    OnShowClick.Raise(_levelConfig);
    Hide();
}

Task<> LevelUpPanel::OnDoubleClickListener()
{
    SetButtonsEnabled(false);
    _doubleReward->SetActive(false);
    SendRewardEvent(true);
    // When ShowAds returns false the panel closes as after a plain press, and the level's row
    // still goes to the listeners.
    if (!co_await _offer.ShowAds()) {
        OnShowClickListener();
    }
}

void LevelUpPanel::PayAgain()
{
    const ShopPurchaseData gifts[] = {
        {CurrencyDataType::Gems, _levelConfig.Crystals},   {CurrencyDataType::Bulb, _levelConfig.Lamp},
        {CurrencyDataType::Compass, _levelConfig.Compass}, {CurrencyDataType::Magnet, _levelConfig.Magnet},
        {CurrencyDataType::Energy, _levelConfig.Energy},
    };
    // The HUD learns of the gems when they fly to it.
    const RewardWords words{.description = "double_level_up",
                            .gemsItem = "double_level_up",
                            .gemsDescription = std::to_string(_levelConfig.Level),
                            .energyCategory = "level_reward",
                            .updateHud = false};
    for (const ShopPurchaseData& gift : gifts) {
        // Skips gifts that the level doesn't have, and also a full refill, whose count is -1.
        if (gift.Count > 0) {
            _playerInfo.AddReward(gift, words);
        }
    }
    ShowGifts(2);
    // Enabled again so that the player can leave; `_doubleReward` stays hidden until the next
    // Greet.
    SetButtonsEnabled(true);
}

void LevelUpPanel::SendRewardEvent(bool agree)
{
    SendFirstLevelStep("step_9_first_level_up_reward");
    _offer.ReportDecision(agree);
}

void LevelUpPanel::SendFirstLevelStep(const std::string& stepName)
{
    // Reported only for level 1, so the callers needn't check the level themselves.
    if (_levelConfig.Level == 1) {
        _analyticsService.SendMobileEvent("tutorial", {{"step_name", stepName}}, true);
    }
}

TUCKAWAY_COMPONENT(LevelUpPanel);

}  // namespace tuckaway
