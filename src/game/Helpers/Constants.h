/*
 * Names the scenes in one place and tells, by comparing names alone, whether a scene is one of the
 * old interiors.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

/// The names of the scenes.
namespace tuckaway::Constants {

inline constexpr const char* BootScene = "Boot";
inline constexpr const char* UIScene = "UIScene";
inline constexpr const char* TownMapScene = "TownMap";
inline constexpr const char* ParkScene = "Park";
inline constexpr const char* TownScene = "Town";
inline constexpr const char* SnowScene = "Snow";
inline constexpr const char* BeachScene = "Beach";
inline constexpr const char* MarketScene = "Market";

/// The game's earlier interiors. Nothing loads them any more.
inline constexpr std::array<std::string_view, 4> InteriorScenes = {"HouseFloor_01", "HouseFloor_02", "HouseFloor_03",
                                                                   "HouseFloor_04"};

// The match is exact and minds upper and lower case: "HouseFloor_02" is found, "HouseFloor_2" and
// "housefloor_02" are not. An empty name gives false.
constexpr bool IsInteriorScene(std::string_view sceneName)
{
    return std::ranges::find(InteriorScenes, sceneName) != InteriorScenes.end();
}

}  // namespace tuckaway::Constants
