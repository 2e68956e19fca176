/*
 * Presents one building or one feature building and offers its next upgrade. Either Show overload
 * remembers what is on display, fills in texts and picture, and ends in ShowOffer, which sets the
 * price blocks by state and opens the panel. A press on the buy button goes to Upgrade, which uses
 * the remembered target to choose an event. The panel takes no money and changes no building; its
 * listeners do that.
 */
#include "game/UI/Popups/BuildingPopup/BuildingPanel.h"

#include "engine/core/Strings.h"
#include "engine/scene/Authoring.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Configs/BuildingsConfig.h"
#include "game/Helpers/LocalizationHelper.h"
#include "game/Progression/Tutorial/Tutorial.h"
#include "game/UI/Widgets/CharactersCard.h"

namespace tuckaway {
namespace {

constexpr const char* UpgradeText = "UI/BuildingsPopup_UpgradeTheBuilding";

/// 0 when the building has no part of that id.
int CountBoughtParts(const BuildingConfig* config, int stadyId)
{
    if (!config) {
        return 0;
    }
    // Counts by position, not by the id's value, so the order of the config's parts matters: with
    // ids 10, 20, 30, the id 20 sits at index 1 and gives 2.
    const auto last = std::ranges::find(config->Parts, stadyId, &BuildingPart::Id);
    return last == config->Parts.end() ? 0 : static_cast<int>(last - config->Parts.begin()) + 1;
}

std::string StageText(int bought, int parts)
{
    // Only the bought count is passed to the formatter, so the total is put in place of "{1}"
    // afterwards.
    const std::string text = LocalizationHelper::GetFormattedText("UI/BuildingsPopup_Stady", std::to_string(bought));
    return ReplaceAll(text, "{1}", std::to_string(parts));
}

}  // namespace

BuildingPanel::BuildingPanel(IPopupAnimatable& popupAnimatable, BuildingsConfig& configs, Tutorial& tutorial)
    : PopupPanel(popupAnimatable), _configs(configs), _tutorial(tutorial)
{}

void BuildingPanel::Describe(Fields& fields)
{
    PopupPanel::Describe(fields);
    fields("_closeBtn", _closeBtn);
    fields("_blockerBtn", _blockerBtn);
    fields("_buyBtn", _buyBtn);
    fields("_buyBtnBlock", _buyBtnBlock);
    fields("_descriptionTxt", _descriptionTxt);
    fields("_captionTxt", _captionTxt);
    fields("_buyBtnCostTxt", _buyBtnCostTxt);
    fields("_buyBtnMoneyBlock", _buyBtnMoneyBlock);
    fields("_buyBtnTakeOrderBlock", _buyBtnTakeOrderBlock);
    fields("_charactersCard", _charactersCard);
    fields("_moneyContainer", _moneyContainer);
    fields("_moneyCostTxt", _moneyCostTxt);
    fields("_moneySlider", _moneySlider);
    fields("_notEnoughtMoney", _notEnoughtMoney);
    fields("_preview", _preview);
    fields("_partPictures", _partPictures);
    fields("_featurePictures", _featurePictures);
}

void BuildingPanel::OnCreated()
{
    PopupPanel::OnCreated();
    // Both ways out only raise OnClose; the listener has to hide the panel.
    _closeBtn->Clicked.Forward(this, OnClose);
    _blockerBtn->Clicked.Forward(this, OnClose);
    _buyBtn->Clicked.Subscribe(this, &BuildingPanel::Upgrade);
}

void BuildingPanel::Show(const BuildingData& data, const std::string& buildingName)
{
    // Upgrade reads this flag to pick the character or the feature. The other of the two may still
    // hold a value from an earlier showing.
    _isFeatureBuilding = false;
    _currentCharacter = data.CharacterId;
    const BuildingConfig* config = _configs.GetConfig(data.CharacterId);
    const int bought = CountBoughtParts(config, data.StadyId);
    const bool full = data.State == BuildingState::Full;

    std::string caption = LocalizationHelper::GetText(buildingName);
    // Stays as it is when the id is not 0 but the config or the part is not found; the caption
    // then has no stage line either.
    std::string description = UpgradeText;
    if (data.StadyId == 0) {
        description = "UI/BuildingsPopup_PurchaseTheBuilding";
    } else if (full) {
        description = "UI/BuildingsPopup_AllDone";
    } else if (bought > 0) {
        // The config cannot be null here, since a null one counts as 0 bought parts.
        const int parts = static_cast<int>(config->Parts.size());
        caption += "<br>" + StageText(bought, parts);
        // One part missing means this purchase finishes the building: with 4 parts, 3 bought gives
        // the completing text and 2 the ordinary one.
        description = parts == bought + 1 ? "UI/BuildingsPopup_CompleteTheBuilding" : UpgradeText;
    }
    _captionTxt->SetText(caption);
    _descriptionTxt->SetKey(description);

    _charactersCard->GetNode().SetActive(full);
    _charactersCard->SetCharacter(data.CharacterId);
    _preview->SetSprite(PictureOf(data.CharacterId, bought));
    ShowOffer(data.State, data.Progress, data.Cost);
}

void BuildingPanel::Show(const BuildingFeatureData& data, const std::string& buildingName)
{
    _isFeatureBuilding = true;
    _currentFeature = data.FeatureType;
    _captionTxt->SetText(LocalizationHelper::GetText(buildingName));
    _descriptionTxt->SetKey(UpgradeText);

    _charactersCard->GetNode().SetActive(false);
    _preview->SetSprite(_featurePictures[data.FeatureType]);
    ShowOffer(data.State, data.Progress, data.Cost);
}

void BuildingPanel::Hide()
{
    _canvas->SetEnabled(false);
    PopupPanel::Hide();
}

Node& BuildingPanel::GetBuyButtonTransform() const
{
    return _buyBtn->GetNode();
}

void BuildingPanel::ShowOffer(BuildingState state, float progress, int cost)
{
    _moneySlider->SetValue(progress);
    _moneyCostTxt->SetNumber(cost);
    _buyBtnCostTxt->SetNumber(cost);
    // Until the town tutorial is complete, a tap on the blocker does not close the panel.
    _blockerBtn->SetEnabled(_tutorial.TownTutorialComplete());

    // A full building counts as enough too, but its whole buy block is hidden below, so nothing
    // can be bought.
    _enought = state != BuildingState::NeedMoney;
    _buyBtnBlock->SetActive(state != BuildingState::Full);
    _buyBtnMoneyBlock->SetActive(_enought);
    // When money is short the button stays and changes its face, because Upgrade then leads to the
    // orders.
    _buyBtnTakeOrderBlock->SetActive(!_enought);
    _moneyContainer->SetActive(!_enought);
    _notEnoughtMoney->SetActive(!_enought);
    // Comes last, so the panel opens with its contents in place.
    PopupPanel::Show();
}

// Index 0 is the picture with nothing bought. Counts past the end use the last picture: with 4
// pictures, 6 becomes index 3. The check for an empty list is needed because size() - 1 would wrap
// round to a huge number.
Sprite BuildingPanel::PictureOf(CharacterId characterId, int partIndex) const
{
    const auto found = _partPictures.find(characterId);
    if (found == _partPictures.end() || found->second.empty()) {
        return {};
    }
    return found->second[std::min<std::size_t>(partIndex, found->second.size() - 1)];
}

// The shortage is checked first, so it leads to the orders for both kinds of building.
void BuildingPanel::Upgrade()
{
    if (!_enought) {
        NeedShowOrders.Raise();
    } else if (_isFeatureBuilding) {
        NeedUpgradeFeature.Raise(_currentFeature);
    } else {
        NeedUpgrade.Raise(_currentCharacter);
    }
}

TUCKAWAY_COMPONENT(BuildingPanel);

}  // namespace tuckaway
