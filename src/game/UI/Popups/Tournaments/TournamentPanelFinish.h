#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "game/Core/ShopPurchaseData.h"

namespace tuckaway {

class Button;
class Text;
class UiInformer;

/// The page after a tournament's end, where the player takes what was won and not yet collected.
class TournamentPanelFinish final : public Component {
public:
    void Describe(Fields& fields) override;

    /// `count` is the steps reached; `eventName` is a text key less its "UI/", or empty.
    void Show(int count, const std::string& eventName, bool allTaken);
    /// Shows what was paid, and then raises `OnClose`.
    Task<> ShowAndGetRewards(std::vector<ShopPurchaseData> datas);
    void Hide() { GetNode().SetActive(false); }

    Event<> OnClaim;
    Event<> OnClose;

private:
    void OnCreated() override;

    Ref<Button> _claimBtn;
    Ref<Text> _claimBtnTxt;
    Ref<Text> _stepCounter;
    Ref<Text> _eventNameTxt;
    Ref<UiInformer> _uiInformer;
};

}  // namespace tuckaway
