#pragma once

#include "platform/core/Color.h"

namespace vyr::hud {

// The colours of the heads-up display: warm cream panels with chocolate text, candy-coloured
// helper buttons. One place, so every picture and label of the HUD agrees.
//
// The HUD's painters live here in ui/art rather than with the layouts in scene/ui because the
// in-game screen paints one picture at run time (the combo banner of each combo row); the
// layouts call the same painters once for the fixed pictures (see scene/ui/HudSprites).

inline constexpr Color PANEL_FILL = Color::Rgba8(0xFF, 0xF7, 0xE8);
inline constexpr Color PANEL_FILL_LOW = Color::Rgba8(0xFB, 0xE6, 0xC4);
inline constexpr Color PANEL_EDGE = Color::Rgba8(0xD9, 0x9A, 0x5B);
inline constexpr Color PANEL_SHADOW = Color::Rgba8(0x4A, 0x25, 0x10, 0x60);
inline constexpr Color TEXT_DARK = Color::Rgba8(0x6B, 0x3A, 0x1E);
inline constexpr Color TEXT_SOFT = Color::Rgba8(0x9C, 0x6A, 0x44);
inline constexpr Color TEXT_LIGHT = Color::Rgba8(0xFF, 0xFF, 0xFF);
inline constexpr Color GOLD = Color::Rgba8(0xFF, 0xC1, 0x3B);
inline constexpr Color GOLD_DARK = Color::Rgba8(0xC9, 0x7C, 0x0A);
inline constexpr Color STRIP_FILL = Color::Rgba8(0xFF, 0xF7, 0xE8, 0xD8);

inline constexpr Color BADGE_RED = Color::Rgba8(0xF2, 0x3D, 0x4F);
inline constexpr Color BADGE_GREEN = Color::Rgba8(0x3C, 0xC1, 0x5A);
inline constexpr Color BADGE_RIM = Color::Rgba8(0xFF, 0xFF, 0xFF);

inline constexpr Color HELPER_CLEAR = Color::Rgba8(0x2B, 0xB8, 0xA8);
inline constexpr Color HELPER_BOMB = Color::Rgba8(0xFF, 0x6B, 0x4A);
inline constexpr Color HELPER_UPGRADE = Color::Rgba8(0x9B, 0x6B, 0xF2);
inline constexpr Color HELPER_SHAKE = Color::Rgba8(0x3D, 0x9B, 0xF5);
inline constexpr Color HELPER_UNAVAILABLE = Color::Rgba8(0xB5, 0xAC, 0xA3);

inline constexpr Color MENU_FILL = Color::Rgba8(0xFF, 0xB3, 0x47);
inline constexpr Color DIM_OVERLAY = Color::Rgba8(0x12, 0x0A, 0x1E, 0x8C);
/// Lighter than the popups' backdrop: the fruits under it are what the player picks from.
inline constexpr Color PICK_OVERLAY = Color::Rgba8(0x12, 0x0A, 0x1E, 0x5C);
inline constexpr Color NOTICE_BUTTON = Color::Rgba8(0x3C, 0xC1, 0x5A);
inline constexpr Color DEV_BUTTON = Color::Rgba8(0x5A, 0x5F, 0x73, 0xE0);

inline constexpr Color LIGHT_RAY = Color::Rgba8(0xFF, 0xF1, 0xB8);
inline constexpr Color LIGHT_GLOW = Color::Rgba8(0xFF, 0xE0, 0x7A);
inline constexpr Color BANNER_RIBBON = Color::Rgba8(0xF2, 0x5C, 0x8B);
inline constexpr Color BANNER_RIBBON_DARK = Color::Rgba8(0xB8, 0x2E, 0x5E);

}  // namespace vyr::hud
