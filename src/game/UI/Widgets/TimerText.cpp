/*
 * Fills the two placeholders of a localized pattern with numbers, then passes the finished text
 * through the custom formatting.
 */
#include "game/UI/Widgets/TimerText.h"

#include "engine/core/Strings.h"
#include "game/Helpers/LocalizationHelper.h"

namespace tuckaway {

std::string TimerText(std::string_view term, int larger, int smaller)
{
    // The larger unit goes in first; the formatting below sees only the filled text.
    const std::string text = ReplaceAll(LocalizationHelper::GetText(term), "{0}", std::to_string(larger));
    return LocalizationHelper::GetFormattedCustomText(ReplaceAll(text, "{1}", std::to_string(smaller)));
}

std::string TournamentTimeText(TimeSpan timeLeft)
{
    return TimerText("UI/Tournament_Timer_Pattern", timeLeft.Days(), timeLeft.Hours());
}

}  // namespace tuckaway
