#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "art/ThemeArt.h"
#include "config/GameConfigLoader.h"
#include "platform/render/Texture.h"

namespace vyr::test {

/// The shipped configuration, loaded once for the whole test program.
inline const GameConfig& ShippedConfig() {
    static const std::unique_ptr<GameConfig> config = [] {
        GameConfigLoadResult result =
            LoadGameConfig(std::filesystem::path(VYR_SOURCE_DIR) / "assets" / "config");
        if (!result) throw std::runtime_error(result.error);
        return std::move(result.config);
    }();
    return *config;
}

/// The drawn art of a shipped theme, drawn the first time a test asks and shared by every test
/// of the program after it (a theme takes about a fifth of a second to draw; the art is
/// immutable). Themes a test has changed are drawn with `ThemeArt::Build` instead.
inline std::shared_ptr<const ThemeArt> PaintedTheme(const ThemeConfig& theme) {
    static std::map<int, std::shared_ptr<const ThemeArt>> painted;
    std::shared_ptr<const ThemeArt>& art = painted[theme.idItem];
    if (!art) art = ThemeArt::Build(theme);
    return art;
}

/// Share of pixels of two equally sized textures that visibly differ (any channel, alpha
/// included, by more than 10 %); 1 when the sizes differ.
inline double DifferingShare(const Texture& a, const Texture& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height() || a.IsEmpty()) return 1.0;
    const auto& pa = a.Pixels();
    const auto& pb = b.Pixels();
    std::size_t differing = 0;
    for (std::size_t i = 0; i < pa.size(); i += 4) {
        for (std::size_t c = 0; c < 4; ++c) {
            if (std::abs(int(pa[i + c]) - int(pb[i + c])) > 25) {
                ++differing;
                break;
            }
        }
    }
    return double(differing) / double(pa.size() / 4);
}

}  // namespace vyr::test
