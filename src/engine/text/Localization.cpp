/*
 * Looks up the game's texts by key and matches a locale to one of the language folders. Locales
 * and folder names pass through the same parsing into language, script and region, so both sides
 * compare in lower case. Find asks TextsOf for the current language and then for English, and
 * TextsOf reads a language's folder once and keeps the result. SetLanguage only switches the code
 * and raises LanguageChanged; files not read yet wait for the next lookup.
 */
#include "engine/text/Localization.h"

#include "engine/data/Yaml.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace tuckaway {

namespace {

// A folder that cannot be opened gives an empty list instead of an exception. The sorting is
// needed because a directory is listed in no specified order.
std::vector<std::filesystem::path> SortedEntries(const std::filesystem::path& folder)
{
    std::error_code missing;
    std::vector<std::filesystem::path> entries(std::filesystem::directory_iterator(folder, missing), {});
    std::ranges::sort(entries);
    return entries;
}

/// "pt_BR.UTF-8" is "pt-br".
std::string FullCode(std::string_view locale)
{
    std::string code(locale.substr(0, locale.find_first_of(".@")));
    for (char& letter : code) {
        // std::tolower is undefined for negative values, which a plain char may have, hence the
        // cast to unsigned char.
        letter = letter == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return code;
}

std::string LanguagePart(std::string_view locale)
{
    const std::string code = FullCode(locale);
    return code.substr(0, code.find('-'));
}

/// Chinese is written in two scripts, and a player in Hong Kong who names no script reads the traditional one. A
/// language that is written in one script names none here.
struct LikelyScript {
    std::string_view languageAndRegion;
    std::string_view script;
};

// The keys must be in lower case with a hyphen, since they are compared with parts of what
// FullCode returns.
constexpr LikelyScript LikelyScripts[] = {
    {"zh", "hans"},
    {"zh-tw", "hant"},
    {"zh-hk", "hant"},
    {"zh-mo", "hant"},
};

/// "zh_Hant_HK.UTF-8" is zh in the script hant of the region hk.
struct LanguageTag {
    std::string language;
    std::string script;
    std::string region;
};

bool IsLetters(std::string_view part)
{
    return std::ranges::all_of(part, [](unsigned char sign) { return std::isalpha(sign); });
}

bool IsDigits(std::string_view part)
{
    return std::ranges::all_of(part, [](unsigned char sign) { return std::isdigit(sign); });
}

std::string_view LikelyScriptOf(std::string_view languageAndRegion)
{
    const auto* found = std::ranges::find(LikelyScripts, languageAndRegion, &LikelyScript::languageAndRegion);
    return found != std::end(LikelyScripts) ? found->script : std::string_view();
}

LanguageTag TagOf(std::string_view locale)
{
    const std::string code = FullCode(locale);
    LanguageTag tag{code.substr(0, code.find('-'))};
    // `start` stands on the hyphen before the next part: in "zh-hant-hk" it is 2 and then 7, which
    // gives "hant" and "hk".
    for (std::size_t start = tag.language.size(); start < code.size();) {
        const std::size_t end = std::min(code.find('-', start + 1), code.size());
        const std::string part = code.substr(start + 1, end - start - 1);
        if (part.size() == 4 && IsLetters(part) && tag.script.empty() && tag.region.empty()) {
            tag.script = part;
        } else if ((part.size() == 2 && IsLetters(part)) || (part.size() == 3 && IsDigits(part))) {
            tag.region = tag.region.empty() ? part : tag.region;
        }
        start = end;
    }
    // Language and region are tried together, then the language alone: "zh-hk" gives hant, while
    // "zh-sg" is not listed and gets hans from "zh".
    if (tag.script.empty()) {
        const std::string_view regional = LikelyScriptOf(tag.language + "-" + tag.region);
        tag.script = regional.empty() ? LikelyScriptOf(tag.language) : regional;
    }
    return tag;
}

}  // namespace

Localization::Localization(const ContentFolder& content) : _folder(content.path / "texts") {}

std::vector<std::string> Localization::Languages() const
{
    std::vector<std::string> languages;
    for (const std::filesystem::path& entry : SortedEntries(_folder)) {
        if (is_directory(entry)) {
            languages.push_back(entry.filename());
        }
    }
    return languages;
}

std::string Localization::LanguageFor(std::string_view locale) const
{
    const LanguageTag wanted = TagOf(locale);
    std::optional<std::string> sameScript;
    for (const std::string& language : Languages()) {
        const LanguageTag tag = TagOf(language);
        if (tag.language != wanted.language || tag.script != wanted.script) {
            continue;
        }
        if (tag.region == wanted.region) {
            return language;
        }
        // The first match in sorted order is kept, while the search goes on for one with the
        // wanted region.
        sameScript = sameScript ? sameScript : language;
    }
    return sameScript.value_or(English);
}

void Localization::SetLanguage(std::string code)
{
    if (code != _language) {
        // The code is stored before the event is raised, so that listeners already read the new
        // language.
        _language = std::move(code);
        LanguageChanged.Raise();
    }
}

bool Localization::IsRightToLeft() const
{
    const std::string language = LanguagePart(_language);
    return language == "ar" || language == "he";
}

// The pointer leads into the cached texts, which this class neither changes nor drops once they
// are read, so it holds as long as the object does.
const std::string* Localization::Find(std::string_view key) const
{
    for (const std::string& language : {_language, std::string(English)}) {
        const Texts& texts = TextsOf(language);
        if (const auto found = texts.find(key); found != texts.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

const Localization::Texts& Localization::TextsOf(const std::string& language) const
{
    if (const auto known = _texts.find(language); known != _texts.end()) {
        return known->second;
    }
    Texts texts;
    for (const std::filesystem::path& file : SortedEntries(_folder / language)) {
        if (file.extension() != ".yaml") {
            continue;
        }
        const Value entries = LoadYaml(file);
        if (!entries.IsMap() && !entries.IsNull()) {
            entries.Fail("expected lines of `key: text`");
        }
        for (std::size_t i = 0; i < entries.Keys().size(); ++i) {
            const std::string& key = entries.Keys()[i];
            const Value& text = entries.Items()[i];
            if (!texts.emplace(key, text.AsText()).second) {
                throw DataError(text.Place(), "is given twice in this language", key);
            }
        }
    }
    // Stored only after the whole folder was read, so a throw above leaves nothing behind and the
    // next call reads again. References to map elements survive later insertions.
    return _texts.emplace(language, std::move(texts)).first->second;
}

}  // namespace tuckaway
