#pragma once

/// The orders that the game knows by their id, beside the tables that give the rest.
namespace tuckaway::OrderIds {

/// The Mayor's special order, which no table lists.
inline constexpr int Special = -100;
/// The tutorial level, where the first tap is taught on a sub-level of its own.
inline constexpr int TutorialLevel = 1;
/// The first and the second order after it, whose steps the lessons' funnel reports.
inline constexpr int FirstOrder = 2;
inline constexpr int SecondOrder = 3;

}  // namespace tuckaway::OrderIds
