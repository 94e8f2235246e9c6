#pragma once
// Lookups in a scene's table of screens: one row a screen mode, each row with a `mode` and a `back` (what
// the back key does there, an enumeration whose `Unset` no row may keep). The picture game, the lessons,
// matches and the menu each keep one such table beside their driver.
//
//   inline constexpr std::array<MyScreen, 3> Rows{{...}};
//   static_assert(screens::EachModeOnceWithItsWayBack(Rows));
//   consteval const MyScreen& Of(MyMode mode) { return screens::RowOf<Rows>(mode); }
//
// `RowOf` is evaluated by the compiler: naming a mode that has no row is a compile error where it is named.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/system/debug_log.h"

namespace zk::screens {

template <typename Row, std::size_t N>
constexpr bool EachModeOnceWithItsWayBack(const std::array<Row, N>& rows) {
    for (std::size_t i = 0; i < N; ++i) {
        if (rows[i].back == decltype(rows[i].back)::Unset) return false;
        for (std::size_t j = i + 1; j < N; ++j)
            if (rows[i].mode == rows[j].mode) return false;
    }
    return true;
}

// The row of a mode known only while the game runs; null for a mode without one.
template <typename Row, std::size_t N, typename Mode>
constexpr const Row* Find(const std::array<Row, N>& rows, Mode mode) {
    for (const auto& row : rows)
        if (row.mode == mode) return &row;
    return nullptr;
}

// The same, where a mode without its row is a failure of the frame (named after `scene`).
template <typename Row, std::size_t N, typename Mode>
const Row* FindOrFail(const std::array<Row, N>& rows, Mode mode, std::string_view scene) {
    if (const Row* row = Find(rows, mode)) return row;
    platform::DebugLog::Failure(std::string(scene) + "'s mode " + std::to_string(static_cast<int>(mode)) +
                                " has no row among its screens");
    return nullptr;
}

template <const auto& Rows, typename Mode>
consteval const auto& RowOf(Mode mode) {
    for (const auto& row : Rows)
        if (row.mode == mode) return row;
    throw "a screen mode without its row in the scene's table of screens";
}

} // namespace zk::screens
