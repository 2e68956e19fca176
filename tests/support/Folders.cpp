/*
 * Finds the baked content and gives tests a folder of their own on disk. The folder is made in the
 * constructor and deleted in the destructor; Write and Read take paths relative to it.
 */
#include "support/Folders.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace tuckaway {

std::filesystem::path BakedContent()
{
    return TUCKAWAY_BAKED_CONTENT;
}

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp replaces the six X's in place, so it needs a string it can write to.
    std::string name = std::filesystem::temp_directory_path() / "tuckaway-XXXXXX";
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), name);
    }
    _path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& file, std::string_view text) const
{
    const auto path = _path / file;
    std::filesystem::create_directories(path.parent_path());
    // The unnamed stream is closed at the end of this statement, so the text is written out before
    // the path is returned.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::string TemporaryFolder::Read(const std::filesystem::path& file) const
{
    std::ifstream stream(_path / file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace tuckaway
