#pragma once

#include <string_view>

namespace tuckaway {

/// Far above anything that play reaches, and low enough that adding two of them cannot overflow.
inline constexpr int LargestSavedCount = 1'000'000'000;

/// More items than a level could ever ask for. A level lists them one by one, so a damaged count must not reach it.
inline constexpr int MostItemsInLevel = 100'000;

/// The range that the game can work with for one number that comes from outside: a remote value, a saved field or a
/// table's cell. Every such number is read through the table in NumberRanges.cpp, so that whatever one reader lets in
/// the next one accepts too.
struct NumberRange {
    std::string_view name;
    double least = 0;
    double most = 0;

    bool Holds(double number) const { return number >= least && number <= most; }
    /// The nearest number of the range, as `T`; the least for what is not a number.
    template <class T>
    T Nearest(double number) const
    {
        return static_cast<T>(!(number >= least) ? least : number > most ? most : number);
    }
};

/// The range of a remote key, or of a kind of saved number such as "saved count". Throws `std::out_of_range` for a name
/// that the table does not hold: every number from outside must have a range.
const NumberRange& RangeOf(std::string_view name);

/// `number` read into its range, without its fraction. A number outside it is logged once, with `what` ("Remote
/// value", "Saved value"), the key and the number, and the nearest one is used.
int IntoRange(const NumberRange& range, std::string_view what, std::string_view key, double number);
/// The same, keeping the fraction.
float FractionIntoRange(const NumberRange& range, std::string_view what, std::string_view key, double number);

/// The one warning for a number from outside that was out of its range, for readers of lists and texts that give
/// the number and what was used in their own words.
void WarnOutOfRange(std::string_view what, std::string_view key, std::string_view number, std::string_view used);

/// Adds to a count that play makes grow, such as coins or completed orders. It stays between 0 and
/// `LargestSavedCount`, which the save accepts, so that what the game writes its next start reads back.
void AddToCount(int& count, int added);
/// The same for energy, which is kept within the saved energy's range.
void AddToEnergy(float& energy, float added);

}  // namespace tuckaway
