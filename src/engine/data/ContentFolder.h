#pragma once

#include <filesystem>

namespace tuckaway {

/// Where the baked content lies. It is bound in the project's container for whoever loads from it.
struct ContentFolder {
    std::filesystem::path path;
};

}  // namespace tuckaway
