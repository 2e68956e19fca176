#pragma once

#include "game/UI/Framework/PopupPanel.h"
#include "game/UI/Framework/UiService.h"
#include "game/UI/UIStateMashine/UIState.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace tuckaway {

/// What a screen hides of the others when it is shown.
enum class Covers {
    /// An effect, such as the hint ring; the state machine leaves it alone.
    Nothing,
    /// The main screen, or a popup that the main screen shows around. Another screen in its place hides it.
    Part,
    /// All of it: showing it hides every other screen, the main one too.
    Screen,
};

/// A template's name as a template argument: `ScreenOf<HUD, "screens/hud", …>`.
template <std::size_t Length>
struct TemplateName {
    // Implicit, so that a string literal is one.
    constexpr TemplateName(const char (&text)[Length]) { std::copy_n(text, Length, name); }

    char name[Length];
};

/// One screen of the UI scene: its view, the template it is made from, how much it covers, and the states that show
/// it. A screen that covers nothing or only a part is shown by its own function; one that covers the screen is shown
/// by any of its states.
template <class ViewType, TemplateName File, Covers HowMuch, UIState... States>
struct ScreenOf {
    static_assert(HowMuch == Covers::Nothing || std::is_base_of_v<PopupPanel, ViewType>,
                  "the state machine shows and hides a screen that covers anything, so it must be a PopupPanel");

    using View = ViewType;
    static constexpr std::string_view file{File.name, sizeof(File.name) - 1};
    static constexpr Covers covers = HowMuch;
    static constexpr std::array<UIState, sizeof...(States)> states{States...};
};

/// The screens, back to front, as `Screens.h` declares them. Everything that lists screens is made from it.
template <class... Entry>
class ScreenList {
public:
    /// `visit.template operator()<Entry>()` for each, in order.
    template <class Visit>
    static void ForEach(Visit&& visit)
    {
        (visit.template operator()<Entry>(), ...);
    }

    static constexpr bool Declares(UIState state)
    {
        return ((std::ranges::find(Entry::states, state) != Entry::states.end()) || ...);
    }

private:
    static consteval bool EachStateOnce()
    {
        std::array<UIState, (0 + ... + Entry::states.size())> all{};
        auto end = all.begin();
        ((end = std::ranges::copy(Entry::states, end).out), ...);
        std::ranges::sort(all);
        return std::ranges::adjacent_find(all) == all.end();
    }

    static consteval bool EachViewOnce()
    {
        constexpr std::array<std::string_view, sizeof...(Entry)> views{TypeName<typename Entry::View>()...};
        for (std::size_t i = 0; i < views.size(); ++i) {
            if (std::ranges::find(views.begin() + i + 1, views.end(), views[i]) != views.end()) {
                return false;
            }
        }
        return true;
    }

    static_assert(EachStateOnce(), "a state shows one screen");
    static_assert(EachViewOnce(), "a view is one screen");
};

template <class List>
class ViewTable;

/// A reference to each screen's view, found once in the `UiService`.
template <class... Entry>
class ViewTable<ScreenList<Entry...>> {
public:
    explicit ViewTable(const UiService& registry) : _views(registry.Get<typename Entry::View>()...) {}

    /// Only a declared view compiles.
    template <class T>
    T& Get() const
    {
        return std::get<T&>(_views);
    }

private:
    std::tuple<typename Entry::View&...> _views;
};

}  // namespace tuckaway
