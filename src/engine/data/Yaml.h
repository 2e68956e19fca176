#pragma once

#include "engine/data/Value.h"

#include <filesystem>

namespace tuckaway {

/// Every value remembers its line, and `fileName`, for error messages. Throws a `DataError`.
Value ParseYaml(const std::string& text, const std::string& fileName);

Value LoadYaml(const std::filesystem::path& file);

/// Throws a `DataError` when the file cannot be read.
std::string ReadFile(const std::filesystem::path& file);

}  // namespace tuckaway
