#pragma once

#include <string>
#include <string_view>

namespace tuckaway {

/// A byte that is not valid UTF-8 becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

bool HasRightToLeftLetters(std::string_view text);

/// Marks the text as one piece that reads from left to right, whatever stands around it.
std::string KeepLeftToRight(std::string_view text);

/// Makes every figure ("+5", "7 / 10", "1 250", "50%") read from left to right inside right-to-left text, which would
/// otherwise swap its parts. Letters are left in the order they are read in: the typesetter joins and orders them.
std::string FixRightToLeft(std::string_view text);

/// The text without the invisible marks that the two functions above add.
std::string WithoutDirectionMarks(std::string_view text);

}  // namespace tuckaway
