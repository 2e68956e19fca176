#pragma once

#include "engine/render/Picture.h"

#include <map>
#include <string_view>

namespace tuckaway {

/// Every baked picture, by name: the sheet's path under the art folder, a slash, the picture's id. A sheet's index is
/// read when it is first asked for. Its sprites are good for as long as the catalog lives.
class SpriteCatalog {
public:
    explicit SpriteCatalog(std::filesystem::path artFolder);
    SpriteCatalog(const SpriteCatalog&) = delete;
    SpriteCatalog& operator=(const SpriteCatalog&) = delete;

    /// No sprite when there is no such picture.
    Sprite Find(std::string_view name);
    /// Throws when there is no such picture.
    Sprite Get(std::string_view name);

private:
    const std::vector<Picture>& Sheet(std::string_view name);

    std::filesystem::path _artFolder;
    std::map<std::string, std::vector<Picture>, std::less<>> _sheets;
};

}  // namespace tuckaway
