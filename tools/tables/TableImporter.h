#pragma once

#include <filesystem>

namespace tuckaway {

/// Turns the CSV files of `tables` into one JSON file for each asset in `output`.
/// A bad table throws a `TableError`, and then nothing is written.
void ImportTables(const std::filesystem::path& tables, const std::filesystem::path& output);

}  // namespace tuckaway
