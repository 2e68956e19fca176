#pragma once

#include "engine/render/Picture.h"

namespace tuckaway {

/// The file that one sheet of art is baked to: the packed pixels of every level of every picture, then their index.
/// It is written and read on the same machine. Whatever cannot be written or read throws.
class SheetFile {
public:
    static constexpr const char* Extension = ".sheet";

    /// The pictures are named by their ids alone.
    static std::vector<Picture> ReadIndex(const std::filesystem::path& file);
    static Bitmap ReadPixels(const Picture& picture, const Picture::Level& level);

    void AddPicture(std::string id, const Rect& bounds, const Borders& slice);
    /// To the picture added last.
    void AddLevel(float density, const Bitmap& pixels);
    void Write(const std::filesystem::path& file) const;

private:
    std::vector<Picture> _pictures;
    std::string _packed;
};

}  // namespace tuckaway
