/*
 * Tests how texts are looked up, formatted and kept up to date when the language changes. The
 * static helpers work on one text at a time, while an instance remembers the texts it was given
 * and rewrites them on each change of language until it is disposed.
 */
#include "game/Helpers/LocalizationHelper.h"

#include "engine/core/Log.h"
#include "support/TextsTest.h"

namespace tuckaway {
namespace {

using LocalizationHelperTest = TextsTest;

TEST_F(LocalizationHelperTest, AnUnknownTermLeavesATextAloneAndIsLoggedWhenAskedFor)
{
    Text& text = MakeText("{}");
    LocalizationHelper::TryLocalize(text, "UI/Play", "> ");
    LocalizationHelper::TryLocalize(text, "UI/Gone");
    LocalizationHelper::TryLocalizeFormatted(text, "UI/Gone", "3");
    EXPECT_EQ(text.GetText(), "> Play");

    // The capture starts here, so it holds just the error of GetText. An unknown term gives an
    // empty text there, whereas the calls above left the old text standing.
    const Log::Capture log;
    EXPECT_EQ(LocalizationHelper::GetText("UI/Gone"), "");
    EXPECT_THAT(log.errors, testing::ElementsAre("CAN NOT FIND LOCALIZTION FOR UI/Gone IN en"));
}

TEST_F(LocalizationHelperTest, FiguresReadTheSameInArabicReversedOrNot)
{
    EXPECT_EQ(LocalizationHelper::GetFormattedText("UI/Level", "12", true), "Level 12 of 12");
    // The three characters take one, two and three bytes in UTF-8, so reversing by bytes would
    // break them.
    EXPECT_EQ(LocalizationHelper::Reverse("aä語"), "語äa");

    localization.SetLanguage("ar");
    Text& text = MakeText("{}");
    for (const bool reverse : {false, true}) {
        for (const std::string figure : {"12", "7/10"}) {
            text.SetText(LocalizationHelper::GetFormattedText("UI/Level", figure, reverse));
            EXPECT_EQ(text.Shaped().VisualOrder(), figure + " \u0646\u0645");
            text.SetText(LocalizationHelper::GetFormattedCustomText(figure, reverse));
            EXPECT_EQ(text.Shaped().VisualOrder(), figure);
        }
    }
}

TEST_F(LocalizationHelperTest, TheCheatGoesRoundAllLanguages)
{
    LocalizationHelper::ChangeLanguageCheat();
    EXPECT_EQ(localization.Language(), "ru");
    // One press is already done, so these fifteen make sixteen. The seventeenth returns to the
    // language it started from.
    for (int press = 1; press < 16; ++press) {
        LocalizationHelper::ChangeLanguageCheat();
    }
    EXPECT_EQ(localization.Language(), "it");
    LocalizationHelper::ChangeLanguageCheat();
    EXPECT_EQ(localization.Language(), "en");
}

TEST_F(LocalizationHelperTest, AnInstanceKeepsItsTextsInTheLanguageUntilDisposed)
{
    LocalizationHelper helper;
    Text& text = MakeText("{}");
    Text& doomed = MakeText("{}");
    helper.AddTextComponent(doomed, "UI/No", false);
    helper.AddTextComponent(text, "UI/No", true);
    // Adding the same text again replaces its term: after the change of language it shows the
    // translation of Play and not of No.
    helper.AddTextComponent(text, "UI/Play", false);
    EXPECT_EQ(text.GetText(), "No");

    // The helper still has this text on its list, and the change of language has to get past the
    // destroyed one to reach the other.
    doomed.GetNode().Destroy();
    Step();
    localization.SetLanguage("de");
    EXPECT_EQ(text.GetText(), "Spielen");
    helper.Dispose();
    localization.SetLanguage("en");
    EXPECT_EQ(text.GetText(), "Spielen");
}

}  // namespace
}  // namespace tuckaway
