#include "game/App/StartFailure.h"

#include "engine/host/ErrorBox.h"
#include "engine/text/Localization.h"
#include "game/App/Game.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace tuckaway {

namespace {

constexpr const char* EnglishTitle = "Tuckaway cannot start";
constexpr const char* EnglishText = "The game stopped before it could open, for this reason:";

/// A message box draws with the display's plain fonts, which neither join letters nor place their marks: these scripts
/// come out as empty boxes or with their marks astray, so the English text stands below them.
constexpr std::array UnshapedLanguages{"ar", "hi", "th"};

struct BoxTexts {
    std::string title = EnglishTitle;
    std::string text = EnglishText;
};

BoxTexts TextsIn(const std::string& language)
{
    BoxTexts texts;
    try {
        Localization localization(ContentFolder{FindContent()});
        const std::string shown = localization.LanguageFor(language);
        localization.SetLanguage(shown);
        for (const auto& [key, text] :
             {std::pair{"Start/FailedTitle", &texts.title}, std::pair{"Start/FailedText", &texts.text}}) {
            if (const std::string* found = localization.Find(key)) {
                *text = *found;
            }
        }
        if (std::ranges::find(UnshapedLanguages, shown) != UnshapedLanguages.end()) {
            texts.text += fmt::format("\n{}", EnglishText);
        }
    } catch (const std::exception&) {
        // The reason is what the player needs; a damaged text file must not hide it.
    }
    return texts;
}

}  // namespace

void ReportStartFailure(const std::string& language, const std::string& reason)
{
    std::fprintf(stderr, "tuckaway: %s\n", reason.c_str());
    const BoxTexts texts = TextsIn(language);
    ShowErrorBox(texts.title, texts.text + "\n\n" + reason);
}

}  // namespace tuckaway
