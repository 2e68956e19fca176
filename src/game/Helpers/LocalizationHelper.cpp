/*
 * Looks up translated terms, fills in their placeholders and prepares the result for right-to-left
 * languages. The static methods read the current Localization, while an instance remembers pairs
 * of text and term and translates them again when LanguageChanged arrives. The constructor
 * subscribes to that event and Dispose ends the subscription.
 */
#include "game/Helpers/LocalizationHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/text/Localization.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>

namespace tuckaway {

namespace {

constexpr std::array<std::string_view, 17> Languages = {
    "en", "ru", "de", "fr", "es-US", "pt-BR", "zh-CN", "zh-TW", "ja", "ko", "vi", "tr", "th", "id", "hi", "ar", "it"};

std::string Directed(std::string_view content, bool reverse)
{
    return reverse && Localization::Current().IsRightToLeft() ? KeepLeftToRight(content) : std::string(content);
}

// Must come last, on the finished sentence, so that the filled-in content is prepared together
// with the words around it.
std::string Fixed(std::string text)
{
    return Localization::Current().IsRightToLeft() ? FixRightToLeft(text) : std::move(text);
}

}  // namespace

void LocalizationHelper::TryLocalize(Ref<Text> text, std::string_view term, std::string_view prefix)
{
    if (const std::string* translation = Localization::Current().Find(term)) {
        text->SetText(std::string(prefix) + *translation);
    }
}

void LocalizationHelper::TryLocalizeFormatted(Ref<Text> text, std::string_view term, std::string_view content)
{
    // Looks first, because GetFormattedText would log an error and give an empty text for an
    // unknown term, wiping what is shown.
    if (Localization::Current().Find(term)) {
        text->SetText(GetFormattedText(term, content));
    }
}

std::string LocalizationHelper::GetText(std::string_view term)
{
    if (const std::string* translation = Localization::Current().Find(term)) {
        return *translation;
    }
    Log::Error("CAN NOT FIND LOCALIZTION FOR {} IN {}", term, Localization::Current().Language());
    return {};
}

std::string LocalizationHelper::GetFormattedText(std::string_view term, std::string_view content, bool reverse)
{
    return Fixed(ReplaceAll(GetText(term), "{0}", Directed(content, reverse)));
}

std::string LocalizationHelper::GetFormattedPair(std::string_view term, std::string_view first, std::string_view second)
{
    // The markers decide, not their order: "{1} of {0}" with "3" and "10" gives "10 of 3".
    return Fixed(ReplaceAll(ReplaceAll(GetText(term), "{1}", second), "{0}", first));
}

std::string LocalizationHelper::GetFormattedCustomText(std::string_view text, bool reverse)
{
    return Fixed(Directed(text, reverse));
}

std::string LocalizationHelper::Reverse(std::string_view text)
{
    // Whole code points are turned round, as reversing the bytes would break characters longer
    // than one byte.
    std::u32string characters = DecodeUtf8(text);
    std::ranges::reverse(characters);
    return EncodeUtf8(characters);
}

void LocalizationHelper::ChangeLanguageCheat()
{
    // Counts its own presses from English, whatever language the game started in.
    static std::size_t index = 0;
    // Moves before use, so the first press gives "ru"; after "it", (16 + 1) % 17 is 0 and "en"
    // follows.
    index = (index + 1) % Languages.size();
    Localization::Current().SetLanguage(std::string(Languages[index]));
}

LocalizationHelper::LocalizationHelper()
{
    Localization::Current().LanguageChanged.Subscribe(this, &LocalizationHelper::OnLocalize);
}

void LocalizationHelper::AddTextComponent(Ref<Text> text, std::string term, bool localizeForce)
{
    if (localizeForce) {
        TryLocalize(text, term);
    }
    // A text given twice keeps one entry with the newer term, or each language change would set it
    // twice.
    if (const auto known = std::ranges::find(_pairs, text, &LocaizationPair::Text); known != _pairs.end()) {
        known->Term = std::move(term);
    } else {
        _pairs.push_back({text, std::move(term)});
    }
}

void LocalizationHelper::Dispose()
{
    Localization::Current().LanguageChanged.Unsubscribe(this);
}

void LocalizationHelper::OnLocalize()
{
    // Texts that are gone are dropped first, since TryLocalize calls SetText on what is left.
    std::erase_if(_pairs, [](const LocaizationPair& pair) { return !pair.Text; });
    for (const LocaizationPair& pair : _pairs) {
        TryLocalize(pair.Text, pair.Term);
    }
    OnChangeLocalization.Raise();
}

}  // namespace tuckaway
