#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace tuckaway {

/// What a baked sheet says of one picture. Its pixels stay in the file.
struct Picture {
    /// Clear pixels round every level, which give filtering something to fade to.
    static constexpr int Margin = 2;

    /// The picture at one density. Without the margin, its pixels cover `bounds` exactly.
    struct Level {
        /// Pixels to one art unit.
        float density = 0;
        std::int32_t width = 0;
        std::int32_t height = 0;
        std::uint32_t offset = 0;
        std::uint32_t packedSize = 0;
    };

    static constexpr std::size_t MaxLevels = 8;

    std::string name;
    Rect bounds;
    Borders slice;
    /// The densest first.
    std::vector<Level> levels;
    std::filesystem::path file;
    /// By level: as it is, and as a silhouette.
    mutable std::array<std::array<AtlasSlot, 2>, MaxLevels> slots;
};

}  // namespace tuckaway
