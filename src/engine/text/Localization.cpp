#include "engine/text/Localization.h"

#include "engine/data/Yaml.h"

#include <algorithm>
#include <cctype>

namespace tuckaway {

namespace {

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
        letter = letter == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return code;
}

std::string LanguagePart(std::string_view locale)
{
    const std::string code = FullCode(locale);
    return code.substr(0, code.find('-'));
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
    const std::vector<std::string> languages = Languages();
    for (const auto part : {FullCode, LanguagePart}) {
        if (const auto found = std::ranges::find(languages, part(locale), part); found != languages.end()) {
            return *found;
        }
    }
    return English;
}

void Localization::SetLanguage(std::string code)
{
    if (code != _language) {
        _language = std::move(code);
        LanguageChanged.Raise();
    }
}

bool Localization::IsRightToLeft() const
{
    const std::string language = LanguagePart(_language);
    return language == "ar" || language == "he";
}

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
    return _texts.emplace(language, std::move(texts)).first->second;
}

}  // namespace tuckaway
