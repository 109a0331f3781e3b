// The music themes that the game's code switches to by name. Content gives each its score.
#pragma once

#include <array>
#include <string_view>

namespace larkwing::themes {

inline constexpr std::string_view Menu = "Menu";
inline constexpr std::string_view Ingame = "Ingame";
/// The night levels while the plane is unseen, and once it is.
inline constexpr std::string_view QuestSpy = "QuestSpy";
inline constexpr std::string_view QuestSpySaw = "QuestSpySaw";
inline constexpr std::string_view Map = "Map";
inline constexpr std::string_view Battle = "Battle";

inline constexpr std::array All = {Menu, Ingame, QuestSpy, QuestSpySaw, Map, Battle};

} // namespace larkwing::themes
