/*
 * Checks how a locale name is matched to a language that has texts, how text components follow a
 * change of language, and how faulty keys are reported.
 */
#include "support/TextsTest.h"

namespace tuckaway {
namespace {

using LocalizationTest = TextsTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(LocalizationTest, ALocaleChoosesByScriptAndRegionThenLanguageThenEnglish)
{
    for (const char* language : {"es-US", "pt-BR", "fr"}) {
        // An empty file is enough to make a language available.
        content.Write(std::string("texts/") + language + "/a.yaml", "");
    }
    // A script outweighs a region: `zh-Hant-CN` gives `zh-TW` and `zh-Hans-HK` gives `zh-CN`.
    // Without a script, TW, HK and MO lead to `zh-TW`, and `zh` alone to `zh-CN`. Other regions
    // share what their language has, as `es-MX` does with `es-US`. Malformed names still need an
    // answer, and `../de` must not reach `de`.
    const std::pair<std::string, std::string> cases[] = {
        {"zh_TW.UTF-8", "zh-TW"},
        {"ZH-tw", "zh-TW"},
        {"zh-Hant", "zh-TW"},
        {"zh_HK.UTF-8", "zh-TW"},
        {"zh-MO", "zh-TW"},
        {"zh_Hant_HK", "zh-TW"},
        {"zh-Hant-TW", "zh-TW"},
        {"zh-Hant-CN", "zh-TW"},
        {"zh", "zh-CN"},
        {"zh-Hans", "zh-CN"},
        {"zh_CN", "zh-CN"},
        {"zh_SG.UTF-8", "zh-CN"},
        {"zh-Hans-HK", "zh-CN"},
        {"zh-Latn", "en"},
        {"es-MX", "es-US"},
        {"es_ES.UTF-8", "es-US"},
        {"es-419", "es-US"},
        {"pt-PT", "pt-BR"},
        {"fr_CA", "fr"},
        {"de_AT@euro", "de"},
        {"pl_PL", "en"},
        {"C", "en"},
        {"", "en"},
        {"../de", "en"},
        {"zh-", "zh-CN"},
        {"zh-Hant-", "zh-TW"},
        {"-", "en"},
        {"zh-" + std::string(300, 'x'), "zh-CN"},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(localization.LanguageFor(locale), language) << locale;
    }
}

TEST_F(LocalizationTest, ATextFollowsTheLanguageUntilCodeSetsIt)
{
    Text& translated = MakeText("UI/Play");
    Text& untranslated = MakeText("UI/No");
    Text& overwritten = MakeText("UI/Play");
    // Setting a value from code cuts the tie to the key, so the change of language below leaves 12
    // in place.
    overwritten.SetNumber(12);
    localization.SetLanguage("de");
    EXPECT_EQ(translated.GetText(), "Spielen");
    EXPECT_EQ(untranslated.GetText(), "No");
    EXPECT_EQ(overwritten.GetText(), "12");
}

TEST_F(LocalizationTest, UnknownAndRepeatedKeysAreContentErrors)
{
    EXPECT_THAT([&] { MakeText("UI/Paly"); },
                ThrowsMessage<DataError>(testing::AllOf(HasSubstr("test.yaml:1"), HasSubstr("UI/Paly"))));
    content.Write("texts/de/b.yaml", "\nUI/Play: Los");
    EXPECT_THAT([&] { localization.TextsOf("de"); }, ThrowsMessage<DataError>(HasSubstr("b.yaml:2")));
}

}  // namespace
}  // namespace tuckaway
