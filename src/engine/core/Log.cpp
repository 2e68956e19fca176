/*
 * Formats each line, then under one mutex hands it to the log file, if one is open, and to every
 * live Capture. Errors are also counted, with or without a file.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <mutex>

namespace tuckaway::Log {
namespace {

constexpr std::size_t MaxFileSize = 1 << 20;
// With the file in use that makes at most three files of about 1 MiB each.
constexpr std::size_t OlderFilesKept = 2;

std::mutex mutex;
std::unique_ptr<spdlog::logger> fileLog;
std::vector<Capture*> captures;
int errorCount = 0;

}  // namespace

void OpenFile(const std::filesystem::path& file)
{
    const std::scoped_lock lock(mutex);
    // The _st sink does no locking of its own; the mutex above guards it.
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), MaxFileSize, OlderFilesKept);
    fileLog = std::make_unique<spdlog::logger>("tuckaway", std::move(sink));
    fileLog->set_pattern("%Y-%m-%d %T.%e %l: %v");
    fileLog->flush_on(spdlog::level::info);
    fileLog->set_error_handler([](const std::string&) {});  // A full disk costs the log, not the game.
}

void CloseFile()
{
    const std::scoped_lock lock(mutex);
    fileLog.reset();
}

void Write(Level level, fmt::string_view format, fmt::format_args arguments)
{
    // Formatted before locking: the mutex is not recursive, so a formatter that logs would
    // otherwise deadlock.
    const std::string line = fmt::vformat(format, arguments);
    const bool isError = level == Level::Error;

    const std::scoped_lock lock(mutex);
    if (fileLog) {
        // Indexed by the number of the Level, so the order must match it.
        constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
        fileLog->log(levels[static_cast<int>(level)], line);
    }
    for (Capture* capture : captures) {
        capture->lines.push_back(line);
        if (isError) {
            capture->errors.push_back(line);
        }
    }
    if (isError) {
        ++errorCount;
        // A live Capture takes errors in place of stderr.
        if (captures.empty()) {
            std::fprintf(stderr, "error: %s\n", line.c_str());
        }
    }
}

int ErrorCount()
{
    const std::scoped_lock lock(mutex);
    return errorCount;
}

Capture::Capture()
{
    const std::scoped_lock lock(mutex);
    captures.push_back(this);
}

Capture::~Capture()
{
    const std::scoped_lock lock(mutex);
    std::erase(captures, this);
}

}  // namespace tuckaway::Log
