#pragma once

#include "engine/data/Value.h"

#include <filesystem>
#include <string_view>

namespace tuckaway {

/// Turns the CSV files of `tables` into one JSON file for each asset in `output`.
/// A bad table throws a `TableError`, and then nothing is written.
void ImportTables(const std::filesystem::path& tables, const std::filesystem::path& output);

/// One of those assets, such as "OrdersConfig", from the tables that it is made of.
Value ImportAsset(const std::filesystem::path& tables, std::string_view asset);

}  // namespace tuckaway
