#pragma once

#include "platform/core/Color.h"

namespace vyr::palette {

// The panels of every screen and popup: warm cream fills with chocolate text, and the dark
// veils laid over the game behind them.

inline constexpr Color PANEL_FILL = Color::Rgba8(0xFF, 0xF7, 0xE8);
inline constexpr Color PANEL_FILL_LOW = Color::Rgba8(0xFB, 0xE6, 0xC4);
inline constexpr Color PANEL_EDGE = Color::Rgba8(0xD9, 0x9A, 0x5B);
inline constexpr Color PANEL_SHADOW = Color::Rgba8(0x4A, 0x25, 0x10, 0x60);
/// The see-through strip behind the row of fruits.
inline constexpr Color STRIP_FILL = Color::Rgba8(0xFF, 0xF7, 0xE8, 0xD8);
inline constexpr Color TEXT_DARK = Color::Rgba8(0x6B, 0x3A, 0x1E);
inline constexpr Color TEXT_SOFT = Color::Rgba8(0x9C, 0x6A, 0x44);

inline constexpr Color DIM_OVERLAY = Color::Rgba8(0x12, 0x0A, 0x1E, 0x8C);
/// Lighter than the popups' backdrop: the fruits under it are what the player picks from.
inline constexpr Color PICK_OVERLAY = Color::Rgba8(0x12, 0x0A, 0x1E, 0x5C);
/// The developer buttons, plain slate so they never pass for part of the game.
inline constexpr Color DEV_BUTTON = Color::Rgba8(0x5A, 0x5F, 0x73, 0xE0);

}  // namespace vyr::palette
