#pragma once

#include "game/Configs/OrdersConfig.h"

namespace tuckaway {

/// The orders of the versions that had a house in place of the town.
class OldOrderConfig final : public CSVPopulableAsset {
public:
    OldOrderConfig() = default;
    explicit OldOrderConfig(std::vector<OrderConfig> orders) : _orders(std::move(orders)) {}

    void Describe(Fields& fields);

private:
    std::vector<OrderConfig> _orders;
};

}  // namespace tuckaway
