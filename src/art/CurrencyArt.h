#pragma once

#include <memory>

#include "platform/core/Vec2.h"
#include "platform/render/Texture.h"

namespace vyr::currency_art {

// The pictures of the currencies and of the reward popup, drawn with Cairo from a few
// colours. Square icons are `side` pixels wide with the motif filling most of it; panels are
// their size plus the panel painter's shadow pad.

std::shared_ptr<Texture> DrawTicket(float side);
std::shared_ptr<Texture> DrawHammer(float side);
std::shared_ptr<Texture> DrawShard(float side);
std::shared_ptr<Texture> DrawGold(float side);

/// Theme rewards: a framed card with the family's motif (a paw, a cupcake, a ringed planet,
/// a toy block stack).
std::shared_ptr<Texture> DrawThemeAnimal(float side);
std::shared_ptr<Texture> DrawThemeCake(float side);
std::shared_ptr<Texture> DrawThemePlanet(float side);
std::shared_ptr<Texture> DrawThemeToy(float side);

/// The counter pill of the bar (cream with a darker rim) and the reward popup's panel.
std::shared_ptr<Texture> DrawCounterPill(Vec2 size);
std::shared_ptr<Texture> DrawPopupPanel(Vec2 size);
/// The ribbon with the popup's title.
std::shared_ptr<Texture> DrawTitleRibbon(Vec2 size, const char* title);

/// The chest of the reward popup: its box (front, bands and lock) and its lid, `width`
/// pixels wide; and the glow that swells behind it when it opens.
std::shared_ptr<Texture> DrawChestBox(float width);
std::shared_ptr<Texture> DrawChestLid(float width);
std::shared_ptr<Texture> DrawChestGlow(float side);

}  // namespace vyr::currency_art
