/*
 * Parses a CSV text into rows that are found by their line number, and cells that are found by
 * their header name, with the four readings of a cell made at once. The rows are static state: a
 * new text replaces those of the text before, and look-ups see just the latest text. Look-ups
 * copy, so what a caller holds outlives the next parse.
 */
#include "tables/CSVReader.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <cctype>

namespace tuckaway {
namespace {

constexpr int FirstBlankColumn = 100000;

PrimitiveData ReadCell(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    // "TRUE" and "1" read as true and everything else as false, even "maybe", so a caller that
    // must tell these apart has to look at the text.
    return {lower == "true" || lower == "1", ParseNumber<int>(text).value_or(0), ParseNumber<float>(text).value_or(0),
            std::string(text)};
}

}  // namespace

bool PrimitiveDataDictionary::TryGetBool(const std::string& key, bool& b) const
{
    b = contains(key) && at(key).Bool();
    return contains(key);
}

bool PrimitiveDataDictionary::TryGetInt(const std::string& key, int& i) const
{
    i = contains(key) ? at(key).Int() : -1;
    return contains(key);
}

bool PrimitiveDataDictionary::TryGetFloat(const std::string& key, float& f) const
{
    Log::Info("KEY: {} -- contained? {}", key, contains(key) ? "True" : "False");
    f = contains(key) ? at(key).Float() : -1;
    return contains(key);
}

bool PrimitiveDataDictionary::TryGetString(const std::string& key, std::string& s) const
{
    s = contains(key) ? at(key).String() : "";
    return contains(key);
}

void CSVReader::SetFile(const std::optional<std::string>& textAsset)
{
    if (textAsset) {
        SetString(*textAsset);
    }
}

void CSVReader::SetString(std::string text)
{
    _parsedString = std::move(text);
    Parse();
}

bool CSVReader::TryGetPrimitiveDictionary(const std::string& key, PrimitiveDataDictionary& dict)
{
    const auto row = _CSVDictionaries.find(key);
    // The caller's row is overwritten on a miss too, so no cells of an earlier look-up stay in it.
    dict = row != _CSVDictionaries.end() ? row->second : PrimitiveDataDictionary();
    return row != _CSVDictionaries.end();
}

void CSVReader::Parse()
{
    _CSVDictionaries.clear();
    const auto lines = Split(_parsedString, '\n');
    const auto header = Split(lines.front(), ',');
    // The count runs on through all rows: two cells too many in each of two rows get the names
    // 100000 to 100003. Distinct names keep surplus cells in the map, where ReadTable counts them.
    int blankColumn = FirstBlankColumn;

    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) {
            continue;
        }
        PrimitiveDataDictionary& row = _CSVDictionaries[std::to_string(i)];
        const auto cells = Split(lines[i], ',');
        for (std::size_t j = 0; j < cells.size(); ++j) {
            const std::string key(j < header.size() ? Trim(header[j]) : "");
            row.emplace(key.empty() ? std::to_string(blankColumn++) : key, ReadCell(Trim(cells[j])));
        }
    }
}

}  // namespace tuckaway
