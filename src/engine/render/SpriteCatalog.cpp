/*
 * Finds a picture by splitting its name at the last slash: the part before it names the sheet,
 * whose index is read once and kept. Sprites point into the kept lists, so these must not change
 * afterwards.
 */
#include "engine/render/SpriteCatalog.h"

#include "engine/render/SheetFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace tuckaway {

SpriteCatalog::SpriteCatalog(std::filesystem::path artFolder) : _artFolder(std::move(artFolder)) {}

Sprite SpriteCatalog::Find(std::string_view name)
{
    // "items/farmer/carrot" is looked for in the sheet "items/farmer". A name without a slash is
    // taken whole as the sheet's.
    const std::vector<Picture>& sheet = Sheet(name.substr(0, name.rfind('/')));
    const auto found = std::ranges::find(sheet, name, &Picture::name);
    return found == sheet.end() ? Sprite() : Sprite(*found);
}

Sprite SpriteCatalog::Get(std::string_view name)
{
    const Sprite sprite = Find(name);
    if (!sprite) {
        throw std::runtime_error(fmt::format("there is no picture \"{}\"", name));
    }
    return sprite;
}

const std::vector<Picture>& SpriteCatalog::Sheet(std::string_view name)
{
    if (const auto known = _sheets.find(name); known != _sheets.end()) {
        return known->second;
    }
    std::vector<Picture> pictures;
    const std::filesystem::path file = _artFolder / fmt::format("{}{}", name, SheetFile::Extension);
    // A sheet without a file is kept as an empty list, so the disk is not asked again.
    if (std::filesystem::is_regular_file(file)) {
        pictures = SheetFile::ReadIndex(file);
    }
    for (Picture& picture : pictures) {
        picture.name = fmt::format("{}/{}", name, picture.name);
    }
    // Entries of a map stay where they are when others are added, which keeps earlier sprites
    // good.
    return _sheets.emplace(name, std::move(pictures)).first->second;
}

}  // namespace tuckaway
