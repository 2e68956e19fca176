#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tuckaway {

/// The game's real content, as the build baked it.
std::filesystem::path BakedContent();

/// An empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    /// Makes the folders on the way, and returns the file's full path.
    std::filesystem::path Write(const std::filesystem::path& file, std::string_view text) const;
    /// Empty when there is no such file.
    std::string Read(const std::filesystem::path& file) const;

private:
    std::filesystem::path _path;
};

}  // namespace tuckaway
