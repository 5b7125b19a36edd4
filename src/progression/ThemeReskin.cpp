/*
 * Resolves the stored theme selection into the configuration's current theme, then refreshes the
 * board and those screens that exist.
 */
#include "progression/ThemeReskin.h"

#include "config/GameConfig.h"
#include "framework/Pool.h"
#include "gameplay/GamePlayGroup.h"
#include "persistence/PlayerSecret.h"
#include "ui/PopupScreenHome.h"
#include "ui/ScreenInGame.h"
#include "ui/UIGroup.h"

namespace vyr {

void ThemeReskin::ApplySelectedTheme() {
    if (!Pool::Has<GameConfig>() || !Pool::Has<PlayerSecret>()) return;
    GameConfig* config = Pool::Get<GameConfig>();
    // Set before the refresh calls below, which are handed no theme and so must run after this one
    // is in place.
    config->themeConfig = config->GetCurrentThemeConfig(Pool::Get<PlayerSecret>()->themeSelected);
    if (Pool::Has<GamePlayGroup>()) Pool::Get<GamePlayGroup>()->ChangeThemeAllFruit();
    if (ScreenInGame* screen = UIGroup::GetScreen<ScreenInGame>()) screen->UpdateThemeIcons();
    if (PopupScreenHome* home = UIGroup::GetScreen<PopupScreenHome>()) home->UpdateFruitShowcase();
}

}  // namespace vyr
