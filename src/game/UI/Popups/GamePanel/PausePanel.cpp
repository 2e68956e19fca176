/*
 * Takes the player from a pause card, through an advertisement, to an optional timed reward. Show
 * opens the card, the continue button starts ShowAds, and OnInterstitialEnded either offers the
 * reward or closes. The reward stage ends with a press of its button or when Update has run the
 * timer down. Each of these endings goes through Close, which reports the result and hides the
 * node.
 */
#include "game/UI/Popups/GamePanel/PausePanel.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Configs/CharactersConfig.h"
#include "game/Configs/GameConfiguration.h"
#include "game/Helpers/LogText.h"
#include "game/Infrastructure/Advertising/IAdsSystem.h"
#include "game/UI/Popups/Orders/OrderCardFindIcon.h"
#include "game/UI/Widgets/CharactersCard.h"

namespace tuckaway {

PausePanel::PausePanel(CharactersConfig& charactersConfig, GameConfiguration& gameConfiguration, IAdsSystem& adsSystem)
    : _charactersConfig(charactersConfig), _gameConfiguration(gameConfiguration), _adsSystem(adsSystem)
{}

void PausePanel::Describe(Fields& fields)
{
    fields("_pausePanel", _pausePanel);
    fields("_rewardPanel", _rewardPanel);
    fields("_charactersCard", _charactersCard);
    fields("_continueBtn", _continueBtn);
    fields("_getRewardBtn", _getRewardBtn);
    fields("_itemIcons", _itemIcons);
    fields("_timeTxt", _timeTxt);
}

void PausePanel::Show(const std::vector<ItemRequest>& orderRequests, CharacterId characterId)
{
    Log::Info("SHOW PAUSE PANEL");
    // A zero timer keeps Update idle until ShowReward starts the countdown; a remainder from an
    // earlier offer could otherwise close this pause.
    _rewardTimer = 0;
    // The number of icons is fixed by the scene. With three icons, two requests leave the third
    // hidden, and of five requests only the first three appear.
    for (std::size_t i = 0; i < _itemIcons.size(); ++i) {
        if (i < orderRequests.size()) {
            ShowItem(*_itemIcons[i], orderRequests[i]);
        } else {
            _itemIcons[i]->Hide();
        }
    }
    _charactersCard->SetCharacter(characterId);
    _continueBtn->SetInteractable(true);
    _pausePanel->SetActive(true);
    _rewardPanel->SetActive(false);
    GetNode().SetActive(true);
}

void PausePanel::Hide()
{
    GetNode().SetActive(false);
}

void PausePanel::OnCreated()
{
    _continueBtn->Clicked.Subscribe(this, &PausePanel::ShowAds);
    _getRewardBtn->Clicked.Subscribe(this, [this] {
        // Disabled before closing, so that a second press cannot claim the reward again.
        // ShowReward enables it for the next offer.
        _getRewardBtn->SetInteractable(false);
        Close(true);
    });
}

void PausePanel::Update()
{
    // The frame that takes the timer to zero or below still calls ShowTimeLeft, which closes the
    // panel. Later frames fail this test, so running out closes it once.
    if (_rewardTimer > 0) {
        _rewardTimer -= Clock::DeltaTime();
        ShowTimeLeft();
    }
}

void PausePanel::ShowItem(OrderCardFindIcon& icon, const ItemRequest& request)
{
    try {
        icon.Init(_charactersConfig.GetCharacterItemIcon(request.CharacterId, request.ItemId), request.NeedCount,
                  request.CollectCount, true);
        icon.Show();
    } catch (const std::exception&) {
        Log::Info("dddd");
    }
}

Task<> PausePanel::ShowAds()
{
    _continueBtn->SetInteractable(false);
    // Subscribed before the advertisement is requested, so that its end cannot be missed. The
    // handler unsubscribes itself, and the branch for a refused advertisement does so too;
    // otherwise the next pause would add to an old subscription.
    _adsSystem.OnInterstitialEnded.Subscribe(this, &PausePanel::OnInterstitialEnded);
    if (co_await _adsSystem.ShowAdsForGamePause()) {
        // Only the card goes away. The node stays active, because OnInterstitialEnded may still
        // open the reward panel on it.
        _pausePanel->SetActive(false);
    } else {
        _adsSystem.OnInterstitialEnded.Unsubscribe(this);
        Close(false);
    }
}

void PausePanel::OnInterstitialEnded(bool result)
{
    Log::Info("PAUSE {}", FlagText(result));
    _adsSystem.OnInterstitialEnded.Unsubscribe(this);
    if (result && _gameConfiguration.ShowBonusAfterAd()) {
        ShowReward();
    } else {
        Close(false);
    }
}

void PausePanel::ShowReward()
{
    _rewardTimer = static_cast<float>(_gameConfiguration.ShowBonusTimeSeconds());
    _getRewardBtn->SetInteractable(true);
    _pausePanel->SetActive(false);
    _rewardPanel->SetActive(true);
    _timeTxt->SetNumber(_gameConfiguration.ShowBonusTimeSeconds());
}

void PausePanel::ShowTimeLeft()
{
    if (_rewardTimer > 0) {
        // Rounding up keeps 0 off the label: 4.2 s left reads 5, and 0.3 s reads 1.
        _timeTxt->SetNumber(static_cast<int>(std::ceil(_rewardTimer)));
    } else {
        Close(false);
    }
}

void PausePanel::Close(bool isReward)
{
    // Listeners are told while the node is still active; it is hidden after they return.
    OnClose.Raise(isReward);
    Hide();
}

TUCKAWAY_COMPONENT(PausePanel);

}  // namespace tuckaway
