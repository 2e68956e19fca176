/*
 * Gathers analytics events as JSON lines in memory and appends them to a file in batches. Write
 * drops what the player refuses and flushes once the buffer reaches its limit; losing focus and
 * destruction flush as well.
 */
#include "platform/desktop/AnalyticsFile.h"

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "platform/desktop/DesktopConsent.h"
#include "platform/desktop/Options.h"

#include <fstream>

namespace tuckaway {

namespace fs = std::filesystem;

AnalyticsFile::AnalyticsFile(const Options& options, const DesktopConsent& consent, Application& application)
    : _consent(consent), _file(options.dataDir / "analytics.jsonl")
{
    application.FocusChanged.Subscribe(this, &AnalyticsFile::Flush);
}

void AnalyticsFile::Write(const Sink& sink, const std::string& event, const std::string& parametersJson)
{
    if (_consent.Refuses(sink.purpose)) {
        return;
    }
    // The event name is quoted and escaped here, but the parameters go in as they are: they must
    // be valid JSON without line breaks.
    _buffer += fmt::format("{{\"sink\":\"{}\",\"event\":{},\"parameters\":{}}}\n", sink.name, WriteJson(event),
                           parametersJson);
    if (_buffer.size() >= BufferLimit) {
        Flush();
    }
}

void AnalyticsFile::Flush()
{
    if (_buffer.empty()) {
        return;
    }
    std::error_code error;
    // A missing file sets the error and skips the renaming. The pending batch counts too:
    // 8,300,000 bytes plus 262,144 exceed the 8,388,608 allowed.
    if (const auto size = fs::file_size(_file, error); !error && size + _buffer.size() > FileLimit) {
        fs::rename(_file, fs::path(_file).replace_extension(".1.jsonl"), error);
    }

    std::ofstream stream(_file, std::ios::app);
    // The exchange empties the buffer even if the write fails, so it cannot grow without end.
    stream << std::exchange(_buffer, {}) << std::flush;
    if (!stream && !_failing) {
        Log::Error("Cannot write {}", _file.string());
    }
    // Remembered so that a run of failures logs one error; a success arms it again.
    _failing = !stream;
}

}  // namespace tuckaway
