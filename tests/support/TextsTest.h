/*
 * Gives widget tests a small set of translations, with a text split over two files, languages that
 * lack some texts, and two with empty files.
 */
#pragma once

#include "engine/render/Screen.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"
#include "support/RuntimeTest.h"

namespace tuckaway {

/// Widgets on a few texts of the test's own, in five languages.
class TextsTest : public RuntimeTest {
protected:
    // Members are built before this body runs, so `localization` is created before these files
    // exist and can only see them by reading later.
    TextsTest()
    {
        content.Write("texts/en/a.yaml", "UI/Play: Play\nUI/Level: Level {0} of {0}");
        content.Write("texts/en/b.yaml", "UI/No: No");
        content.Write("texts/de/a.yaml", "UI/Play: Spielen");
        content.Write("texts/ar/a.yaml", "UI/Level: \u0645\u0646 {0}");
        content.Write("texts/zh-CN/a.yaml", "");
        content.Write("texts/zh-TW/a.yaml", "");
    }

    Text& MakeText(const std::string& fields) { return Make("text: " + fields).Get<Text>(); }

    Screen screen;
    Localization localization{ContentFolder{content.Path()}};
    UiRoot ui{runtime, screen, localization};
};

}  // namespace tuckaway
