#include "progression/ShopLook.h"

#include <array>

#include "art/ShopLookArt.h"
#include "framework/Pool.h"
#include "gameplay/GamePlayGroup.h"
#include "persistence/PlayerSecret.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

namespace {

// The drop line's particles in world units; shaped particles read better a little larger.
constexpr Vec2 DOT_SIZE{0.07f, 0.12f};
constexpr Vec2 SHAPE_SIZE{0.12f, 0.2f};

}  // namespace

void ShopLook::ApplySelected() {
    if (!Pool::Has<PlayerSecret>() || !Pool::Has<GamePlayGroup>()) return;
    const PlayerSecret& player = *Pool::Get<PlayerSecret>();
    GamePlayGroup& field = *Pool::Get<GamePlayGroup>();
    if (SceneObject* backdrop = field.backGround.Get()) {
        if (auto* renderer = backdrop->GetComponent<SpriteRenderer>()) {
            renderer->sprite = shop_art::Backdrop(player.backgroundSelected);
        }
    }
    if (ParticleSystem* line = field.lineDropPar.Get()) {
        const int trail = player.trailSelected;
        const bool known = trail > 0 && trail < shop_art::TRAIL_COUNT;
        // One per trail kind; the first, a plain dot, also stands for an unknown one.
        static const std::array<Sprite, shop_art::TRAIL_COUNT> shapes = [] {
            std::array<Sprite, shop_art::TRAIL_COUNT> all;
            for (int i = 0; i < shop_art::TRAIL_COUNT; ++i)
                all[std::size_t(i)] = shop_art::TrailParticle(i);
            return all;
        }();
        line->sprite = shapes[std::size_t(known ? trail : 0)];
        const Vec2 size = known ? SHAPE_SIZE : DOT_SIZE;
        line->settings.startSize = {size.x, size.y};
    }
}

}  // namespace vyr
