#pragma once

#include "engine/core/Object.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace tuckaway {

class Application;
class DesktopConsent;
struct Options;
struct PrivacyChoices;

/// `analytics.jsonl`, where every analytics service of the desktop writes its events, one to a line. They gather in
/// memory until a flush, a loss of focus or the end. A full file becomes `analytics.1.jsonl`, in place of the last one.
class AnalyticsFile final : public Object {
public:
    static constexpr std::size_t BufferLimit = 256 * 1024;
    static constexpr std::size_t FileLimit = 8 * 1024 * 1024;

    struct Sink {
        std::string_view name;
        /// The choice by which the player refuses this sink.
        bool PrivacyChoices::* purpose;
    };

    AnalyticsFile(const Options& options, const DesktopConsent& consent, Application& application);
    ~AnalyticsFile() override { Flush(); }

    void Write(const Sink& sink, const std::string& event, const std::string& parametersJson);
    void Flush();

private:
    const DesktopConsent& _consent;
    std::filesystem::path _file;
    std::string _buffer;
    bool _failing = false;
};

}  // namespace tuckaway
