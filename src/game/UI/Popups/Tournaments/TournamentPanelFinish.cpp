/*
 * Shows the final result and runs the claim. A press disables the button and raises `OnClaim`; the
 * listener answers with `ShowAndGetRewards`, which shows the payout, waits, raises `OnClose` and
 * enables the button again.
 */
#include "game/UI/Popups/Tournaments/TournamentPanelFinish.h"

#include "engine/core/Waits.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Helpers/LocalizationHelper.h"
#include "game/UI/Framework/UiInformer.h"

namespace tuckaway {

namespace {

constexpr float RewardsSeconds = 1;
constexpr float ClosingSeconds = 1;

}  // namespace

void TournamentPanelFinish::Describe(Fields& fields)
{
    fields("_claimBtn", _claimBtn);
    fields("_claimBtnTxt", _claimBtnTxt);
    fields("_stepCounter", _stepCounter);
    fields("_eventNameTxt", _eventNameTxt);
    fields("_uiInformer", _uiInformer);
}

void TournamentPanelFinish::Show(int count, const std::string& eventName, bool allTaken)
{
    _stepCounter->SetNumber(count);
    // Cleared first, so that a name from an earlier show does not linger if the key gives no text.
    _eventNameTxt->SetText({});
    LocalizationHelper::TryLocalize(_eventNameTxt, "UI/" + eventName);
    _claimBtnTxt->SetKey(allTaken ? "UI/Daily_Reward_Thanks" : "UI/TourPanel_Finish_Claim");
    GetNode().SetActive(true);
}

Task<> TournamentPanelFinish::ShowAndGetRewards(std::vector<ShopPurchaseData> datas)
{
    if (!datas.empty()) {
        _uiInformer->Init(datas);
        co_await Delay(RewardsSeconds);
    }
    // With rewards the page closes after 1 + 1 = 2 seconds, with an empty list after 1.
    co_await Delay(ClosingSeconds);
    OnClose.Raise();
    _claimBtn->SetInteractable(true);
}

void TournamentPanelFinish::OnCreated()
{
    _claimBtn->Clicked.Subscribe(this, [this] {
        // Disabled before the event goes out, so a second press cannot claim again meanwhile.
        _claimBtn->SetInteractable(false);
        OnClaim.Raise();
    });
}

TUCKAWAY_COMPONENT(TournamentPanelFinish);

}  // namespace tuckaway
