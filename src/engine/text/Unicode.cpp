/*
 * Decodes UTF-8 into code points, works on those and encodes the result again, so that no edit can
 * split a character. Figures, or a whole text, are put between a left-to-right isolate and its end
 * mark, which keeps their order inside right-to-left text. Stripping removes the same two
 * characters.
 */
#include "engine/text/Unicode.h"

#include <glib.h>

#include <algorithm>

namespace tuckaway {

namespace {

constexpr char32_t Replacement = 0xfffd;
constexpr char32_t LeftToRightIsolate = 0x2066;
constexpr char32_t EndOfIsolate = 0x2069;

constexpr std::u32string_view Digits = U"0123456789";
constexpr std::u32string_view FigureSigns = U"+-x×";
constexpr std::u32string_view FigureJoints = U" /:.,";

bool IsOneOf(std::u32string_view set, std::u32string_view text, std::size_t index)
{
    return index < text.size() && set.find(text[index]) != std::u32string_view::npos;
}

/// The length of the figure that the text starts with, or 0.
std::size_t FigureLength(std::u32string_view text)
{
    // `end` stays behind the last digit while `next` looks past a joint, so a joint counts only
    // when a digit follows. In "7 / 10" the end goes from 1 to 6, while "5, " gives 1 and a lone
    // "+" gives 0.
    std::size_t end = 0;
    for (std::size_t next = IsOneOf(FigureSigns, text, 0) ? 1 : 0; IsOneOf(Digits, text, next);) {
        end = std::min(text.find_first_not_of(Digits, next), text.size());
        next = text.substr(end).starts_with(U" / ") ? end + 3 : end + (IsOneOf(FigureJoints, text, end) ? 1 : 0);
    }
    return end > 0 && IsOneOf(U"%", text, end) ? end + 1 : end;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string decoded;
    while (!text.empty()) {
        // GLib answers a broken or cut-off sequence with a value that fails the check below, and
        // then a single byte is replaced and skipped.
        const gunichar character = g_utf8_get_char_validated(text.data(), static_cast<gssize>(text.size()));
        const bool valid = g_unichar_validate(character);
        decoded += valid ? static_cast<char32_t>(character) : Replacement;
        text.remove_prefix(valid ? static_cast<std::size_t>(g_unichar_to_utf8(character, nullptr)) : 1);
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text)
{
    std::string encoded;
    for (const char32_t character : text) {
        // Six bytes is the most that GLib may write for one character.
        char bytes[6];
        encoded.append(bytes, static_cast<std::size_t>(g_unichar_to_utf8(character, bytes)));
    }
    return encoded;
}

bool HasRightToLeftLetters(std::string_view text)
{
    return std::ranges::any_of(DecodeUtf8(text), [](char32_t character) {
        const GUnicodeScript script = g_unichar_get_script(character);
        return script == G_UNICODE_SCRIPT_ARABIC || script == G_UNICODE_SCRIPT_HEBREW;
    });
}

std::string KeepLeftToRight(std::string_view text)
{
    return EncodeUtf8(LeftToRightIsolate + DecodeUtf8(text) + EndOfIsolate);
}

std::string FixRightToLeft(std::string_view text)
{
    const std::u32string decoded = DecodeUtf8(text);
    std::u32string fixed;
    for (std::u32string_view rest = decoded; !rest.empty();) {
        // The digit of a placeholder is no figure: it has yet to be replaced.
        const std::size_t length = fixed.ends_with(U'{') ? 0 : FigureLength(rest);
        if (length > 0) {
            fixed += LeftToRightIsolate + std::u32string(rest.substr(0, length)) + EndOfIsolate;
        } else {
            fixed += rest.front();
        }
        // A figure is consumed whole, so its later digits are not wrapped again.
        rest.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return EncodeUtf8(fixed);
}

std::string WithoutDirectionMarks(std::string_view text)
{
    std::u32string decoded = DecodeUtf8(text);
    // Isolates that the text itself held are removed too.
    std::erase_if(decoded, [](char32_t c) { return c == LeftToRightIsolate || c == EndOfIsolate; });
    return EncodeUtf8(decoded);
}

}  // namespace tuckaway
