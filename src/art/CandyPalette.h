#pragma once

#include "platform/core/Color.h"

namespace vyr::palette {

// The bright colours of buttons, badges, helpers and ribbons. Named for how they look: a
// picture picks the colour its part needs (the clear helper and the album are both teal).

inline constexpr Color GREEN = Color::Rgba8(0x3C, 0xC1, 0x5A);
inline constexpr Color BLUE = Color::Rgba8(0x3D, 0x9B, 0xF5);
inline constexpr Color PURPLE = Color::Rgba8(0x9B, 0x6B, 0xF2);
inline constexpr Color TEAL = Color::Rgba8(0x2B, 0xB8, 0xA8);
inline constexpr Color PINK = Color::Rgba8(0xF2, 0x6B, 0x9A);
inline constexpr Color CORAL = Color::Rgba8(0xFF, 0x6B, 0x4A);
inline constexpr Color ORANGE = Color::Rgba8(0xFF, 0x9F, 0x2E);
inline constexpr Color TANGERINE = Color::Rgba8(0xFF, 0xB3, 0x47);
inline constexpr Color RED = Color::Rgba8(0xF2, 0x54, 0x5B);
inline constexpr Color CHERRY = Color::Rgba8(0xF2, 0x3D, 0x4F);
inline constexpr Color ROSE = Color::Rgba8(0xF2, 0x5C, 0x8B);
inline constexpr Color ROSE_DARK = Color::Rgba8(0xB8, 0x2E, 0x5E);
inline constexpr Color GOLD = Color::Rgba8(0xFF, 0xC1, 0x3B);
inline constexpr Color GOLD_DARK = Color::Rgba8(0xC9, 0x7C, 0x0A);
inline constexpr Color SUNSHINE = Color::Rgba8(0xFF, 0xC8, 0x3D);
/// What is not available (a greyed button, a locked page) and an off switch.
inline constexpr Color GREY = Color::Rgba8(0xB5, 0xAC, 0xA3);
inline constexpr Color GREY_LIGHT = Color::Rgba8(0xC9, 0xBE, 0xB2);

/// The warm light of bursts and glows.
inline constexpr Color LIGHT_RAY = Color::Rgba8(0xFF, 0xF1, 0xB8);
inline constexpr Color LIGHT_GLOW = Color::Rgba8(0xFF, 0xE0, 0x7A);

}  // namespace vyr::palette
