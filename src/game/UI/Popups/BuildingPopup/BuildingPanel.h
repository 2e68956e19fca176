#pragma once

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "game/Progression/TownMapModel/BuildingData.h"
#include "game/UI/Framework/PopupPanel.h"

#include <map>
#include <string>

namespace tuckaway {

class BuildingsConfig;
class Button;
class CharactersCard;
class Image;
class Slider;
class Text;
class Tutorial;

/// Offers the next part of a building, or a feature's building. It only asks: the town map makes the purchase and
/// changes the screen.
class BuildingPanel final : public PopupPanel {
public:
    BuildingPanel(IPopupAnimatable& popupAnimatable, BuildingsConfig& configs, Tutorial& tutorial);

    void Describe(Fields& fields) override;

    using PopupPanel::Show;
    /// `buildingName` is a text key.
    void Show(const BuildingData& data, const std::string& buildingName);
    void Show(const BuildingFeatureData& data, const std::string& buildingName);
    /// At once, with no animation.
    void Hide() override;

    Node& GetBuyButtonTransform() const;

    Event<> OnClose;
    Event<CharacterId> NeedUpgrade;
    Event<FeatureType> NeedUpgradeFeature;
    Event<> NeedShowOrders;

protected:
    void OnCreated() override;

private:
    void ShowOffer(BuildingState state, float progress, int cost);
    Sprite PictureOf(CharacterId characterId, int partIndex) const;
    void Upgrade();

    BuildingsConfig& _configs;
    Tutorial& _tutorial;
    Ref<Button> _closeBtn;
    Ref<Button> _blockerBtn;
    Ref<Button> _buyBtn;
    Ref<Node> _buyBtnBlock;
    Ref<Text> _descriptionTxt;
    Ref<Text> _captionTxt;
    Ref<Text> _buyBtnCostTxt;
    Ref<Node> _buyBtnMoneyBlock;
    Ref<Node> _buyBtnTakeOrderBlock;
    Ref<CharactersCard> _charactersCard;
    Ref<Node> _moneyContainer;
    Ref<Text> _moneyCostTxt;
    Ref<Slider> _moneySlider;
    Ref<Node> _notEnoughtMoney;
    /// The building as the purchase will leave it.
    Ref<Image> _preview;
    std::map<CharacterId, std::vector<Sprite>> _partPictures;
    std::map<FeatureType, Sprite> _featurePictures;

    bool _isFeatureBuilding = false;
    bool _enought = false;
    CharacterId _currentCharacter = CharacterId::Hero;
    FeatureType _currentFeature = FeatureType::None;
};

}  // namespace tuckaway
