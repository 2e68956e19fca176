/*
 * Reads the record as one JSON value for the caller's function to adopt, and writes it by way of a
 * second file, logging what goes wrong.
 */
#include "platform/desktop/RecordFile.h"

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Yaml.h"

#include <fstream>

namespace tuckaway {

namespace fs = std::filesystem;

void RecordFile::Read(const std::function<void(const Value&)>& adopt) const
{
    try {
        if (fs::exists(_file)) {
            adopt(ParseJson(ReadFile(_file)));
        }
    } catch (const std::exception& error) {
        Log::Warning("{} is ignored: {}", _file.string(), error.what());
    }
}

void RecordFile::Write(const Value& value) const
{
    // The old record is replaced only after the new one has been written beside it.
    const fs::path unfinished = _file.string() + ".new";
    std::ofstream stream(unfinished);
    stream << WriteJson(value, true) << '\n';
    // Closing flushes, so a full disk shows in the stream's state before the rename.
    stream.close();

    std::error_code error;
    if (stream) {
        fs::rename(unfinished, _file, error);
    }
    if (!stream || error) {
        Log::Error("Cannot write {}", _file.string());
    }
}

}  // namespace tuckaway
