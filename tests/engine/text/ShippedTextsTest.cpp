/*
 * Compares the texts of each language with English and tries to shape them in the game's fonts,
 * collecting one readable line per fault. `FaultsOf` does the work for both tests: one feeds it
 * small invented texts with known faults, to show that it finds them, and the other runs it on the
 * baked content. It switches the language of the `Localization` it is given and leaves the last
 * one set.
 */
#include "engine/text/Localization.h"
#include "engine/text/Typesetter.h"
#include "engine/text/Unicode.h"
#include "support/Folders.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <regex>

namespace tuckaway {
namespace {

// Sorted, because a translation may change the word order: `{1} of {0}` matches `{0} of {1}`.
// Repeats are kept, so `{0} {0}` does not.
std::vector<std::string> Placeholders(const std::string& text)
{
    static const std::regex placeholder(R"(\{\d+\})");
    std::vector<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), placeholder); match != std::sregex_iterator();
         ++match) {
        found.push_back(match->str());
    }
    std::ranges::sort(found);
    return found;
}

int LineBreaks(std::string_view text)
{
    int count = 0;
    // Searching on from `at + 1` passes the tag just counted, and a text without one skips the
    // loop.
    for (std::size_t at = text.find("<br>"); at != std::string_view::npos; at = text.find("<br>", at + 1)) {
        ++count;
    }
    return count;
}

/// What a translation gets wrong against English, one line for each fault, with its language and key. Every language
/// has to shape in the game's fonts, English too, as the game shows it: right-to-left ones after the figures are fixed.
std::vector<std::string> FaultsOf(Localization& localization, Typesetter& typesetter)
{
    std::vector<std::string> faults;
    // Held by reference while the other languages are read, so `TextsOf` must not move or drop
    // what it returned earlier.
    const Localization::Texts& english = localization.TextsOf(Localization::English);
    for (const std::string& language : localization.Languages()) {
        const Localization::Texts& texts = localization.TextsOf(language);
        for (const auto& [key, original] : english) {
            const auto translated = texts.find(key);
            if (translated == texts.end()) {
                faults.push_back(fmt::format("{} {}: missing", language, key));
                // Without a translation there is nothing to compare, and `translated` must not be
                // followed.
                continue;
            }
            if (Placeholders(translated->second) != Placeholders(original)) {
                faults.push_back(fmt::format("{} {}: placeholders [{}] where English has [{}]", language, key,
                                             fmt::join(Placeholders(translated->second), " "),
                                             fmt::join(Placeholders(original), " ")));
            }
            if (LineBreaks(translated->second) != LineBreaks(original)) {
                faults.push_back(fmt::format("{} {}: {} <br> where English has {}", language, key,
                                             LineBreaks(translated->second), LineBreaks(original)));
            }
        }
        // Has to come before `IsRightToLeft` below, which answers for the language currently set.
        localization.SetLanguage(language);
        // The loop above goes through the English keys and cannot see extra ones, so this one goes
        // through the language's own. English passes both as well, but compared with itself it can
        // only fail on glyphs.
        for (const auto& [key, text] : texts) {
            if (!english.contains(key)) {
                faults.push_back(fmt::format("{} {}: not an English key", language, key));
            }
            const std::string shown = localization.IsRightToLeft() ? FixRightToLeft(text) : text;
            if (const int missing = typesetter.Shape({.text = shown, .language = language}).MissingGlyphs()) {
                faults.push_back(fmt::format("{} {}: {} glyphs missing", language, key, missing));
            }
        }
    }
    return faults;
}

TEST(ShippedTextsTest, AFaultNamesItsLanguageAndKey)
{
    TemporaryFolder content;
    content.Write("texts/en/a.yaml", "UI/Play: Play\nUI/Level: Level {0} of {1}\nUI/Tip: One<br>two\nUI/Ok: OK");
    content.Write("texts/de/a.yaml",
                  "UI/Play: Spielen\nUI/Level: Stufe {0} von {0}\nUI/Tip: Eins zwei\nUI/Extra: Mehr");
    // The Arabic placeholders stand in reverse order, which is no fault. The private-use character
    // U+10FFFD in `UI/Ok` is there to be missing from the fonts.
    content.Write("texts/ar/a.yaml",
                  "UI/Play: \u0627\u0644\u0639\u0628\nUI/Level: \"{1} \u0645\u0646 {0}\"\nUI/Tip: \u0648<br>\u0627\n"
                  "UI/Ok: \U0010fffd \u0645\u0648\u0627\u0641\u0642");
    Localization localization{ContentFolder{content.Path()}};
    Typesetter typesetter;
    // The matcher ignores the order but allows no further line, so the correct texts must not be
    // reported.
    EXPECT_THAT(FaultsOf(localization, typesetter),
                testing::UnorderedElementsAre("ar UI/Ok: 1 glyphs missing", "de UI/Ok: missing",
                                              "de UI/Level: placeholders [{0} {0}] where English has [{0} {1}]",
                                              "de UI/Tip: 0 <br> where English has 1",
                                              "de UI/Extra: not an English key"));
}

TEST(ShippedTextsTest, EveryLanguageHasEveryTextOfEnglishInGlyphsItCanShow)
{
    Localization localization{ContentFolder{BakedContent()}};
    Typesetter typesetter;
    // Content that was not found or is nearly empty would give no faults and pass, so a minimum
    // size is demanded first.
    ASSERT_GT(localization.TextsOf(Localization::English).size(), 100u);
    for (const std::string& fault : FaultsOf(localization, typesetter)) {
        // Records a failure without stopping, so one run lists all the faults.
        ADD_FAILURE() << fault;
    }
}

}  // namespace
}  // namespace tuckaway
