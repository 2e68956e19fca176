#pragma once

#include "engine/data/Json.h"
#include "support/Folders.h"

#include <sstream>

namespace tuckaway {

/// Empties a data folder's analytics file, and answers its lines: those of one event, or all.
inline std::vector<Value> TakeAnalyticsLines(const TemporaryFolder& data, std::string_view name = {})
{
    std::vector<Value> events;
    std::istringstream lines(data.Read("analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        if (Value event = ParseJson(line); name.empty() || event["event"].AsText() == name) {
            events.push_back(std::move(event));
        }
    }
    std::filesystem::remove(data.Path() / "analytics.jsonl");
    return events;
}

/// Without the global parameters: `level_up {"level":2}`.
inline std::vector<std::string> EventTexts(const std::vector<Value>& events)
{
    std::vector<std::string> texts;
    for (const Value& event : events) {
        Value own = Value::Map();
        for (const std::string& key : event["parameters"].Keys()) {
            if (key == "global_level") {
                break;
            }
            own.Set(key, event["parameters"][key]);
        }
        texts.push_back(event["event"].AsText() + " " + WriteJson(own));
    }
    return texts;
}

}  // namespace tuckaway
