#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <vector>

/// Everything goes to a rotating file once one is open; only errors also go to the terminal.
namespace tuckaway::Log {

enum class Level { Info, Warning, Error };

/// Throws when the file cannot be written.
void OpenFile(const std::filesystem::path& file);
void CloseFile();

void Write(Level level, fmt::string_view format, fmt::format_args arguments);

/// How many errors were logged since the program started.
int ErrorCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments)
{
    Write(Level::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments)
{
    Write(Level::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments)
{
    Write(Level::Error, format, fmt::make_format_args(arguments...));
}

/// Collects what is logged while it lives, and keeps the errors off the terminal.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> lines;
    std::vector<std::string> errors;
};

}  // namespace tuckaway::Log
