#pragma once

#include "engine/scene/Component.h"
#include "game/Core/ShopPurchaseData.h"

#include <span>

namespace tuckaway {

class Text;

/// The row for one kind of reward in a list of what was received.
class ShopInformerItem final : public Component {
public:
    void Describe(Fields& fields) override;

    CurrencyDataType GetDataType() const { return _purchaseDataType; }
    /// Also shows the row.
    void Init(int count);
    /// Shows the first of the rewards that is of its kind, or else hides the row.
    void Init(std::span<const ShopPurchaseData> rewards);
    void Show(bool show) { GetNode().SetActive(show); }

private:
    CurrencyDataType _purchaseDataType = CurrencyDataType::Gems;
    Ref<Text> _counterTxt;
    std::string _prefix = "+";
    std::string _postfix;
};

}  // namespace tuckaway
