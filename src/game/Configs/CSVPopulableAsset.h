#pragma once

namespace tuckaway {

/// Marks an asset that is authored as tables of values. See docs/tables.md.
class CSVPopulableAsset {
protected:
    CSVPopulableAsset() = default;
};

}  // namespace tuckaway
