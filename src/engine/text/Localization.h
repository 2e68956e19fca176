#pragma once

#include "engine/core/Ambient.h"
#include "engine/core/Event.h"
#include "engine/data/ContentFolder.h"

#include <map>
#include <string>
#include <vector>

namespace tuckaway {

/// The game's texts by key, from texts/<language code>/*.yaml, with English behind a missing translation.
/// A language's files are read when it is first asked for.
class Localization final : public Ambient<Localization> {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    static constexpr const char* English = "en";

    explicit Localization(const ContentFolder& content);

    /// The codes of the languages that have texts, sorted.
    std::vector<std::string> Languages() const;
    /// The language for a locale such as "pt_BR.UTF-8" or "zh-Hant-HK": one in the same script and region, then one
    /// in the same script, then English. A locale that names no script has the one that its region writes.
    std::string LanguageFor(std::string_view locale) const;

    const std::string& Language() const { return _language; }
    void SetLanguage(std::string code);
    bool IsRightToLeft() const;

    /// Null when English lacks the key too.
    const std::string* Find(std::string_view key) const;
    /// Only what that language has itself. Throws a `DataError` for a key that two of its files give.
    const Texts& TextsOf(const std::string& language) const;

    Event<> LanguageChanged;

private:
    std::filesystem::path _folder;
    std::string _language = English;
    mutable std::map<std::string, Texts> _texts;
};

}  // namespace tuckaway
