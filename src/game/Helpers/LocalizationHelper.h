#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace tuckaway {

class Text;

struct LocaizationPair {
    Ref<tuckaway::Text> Text;
    std::string Term;
};

/// The text look-up of the whole game. An instance also keeps the texts given to it in the current language.
///
/// The typesetter takes every script in reading order, so nothing is ever turned round here. In a right-to-left
/// language `reverse` asks for what turning it round is meant to achieve: the content reads from left to right.
class LocalizationHelper final : public Object {
public:
    /// Leaves the text as it is when the term is unknown.
    static void TryLocalize(Ref<Text> text, std::string_view term, std::string_view prefix = {});
    static void TryLocalizeFormatted(Ref<Text> text, std::string_view term, std::string_view content);
    /// Logs an error and gives an empty text when the term is unknown.
    static std::string GetText(std::string_view term);
    /// With `content` in place of every "{0}".
    static std::string GetFormattedText(std::string_view term, std::string_view content, bool reverse = false);
    /// With `first` in place of every "{0}" and `second` of every "{1}", where the translation puts them.
    static std::string GetFormattedPair(std::string_view term, std::string_view first, std::string_view second);
    static std::string GetFormattedCustomText(std::string_view text, bool reverse = false);
    static std::string Reverse(std::string_view text);
    /// Moves on to the next of the game's languages.
    static void ChangeLanguageCheat();

    LocalizationHelper();

    void AddTextComponent(Ref<Text> text, std::string term, bool localizeForce);
    void Dispose();

    Event<> OnChangeLocalization;

private:
    void OnLocalize();

    std::vector<LocaizationPair> _pairs;
};

}  // namespace tuckaway
