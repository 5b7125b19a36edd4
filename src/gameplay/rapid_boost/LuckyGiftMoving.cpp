/*
 * Moves a lucky gift across the screen and animates the fruit it carries. SettingFruitSprite picks
 * the picture, fits its size and starts the pulse; Update then advances drift, bob and pulse each
 * frame until the gift passes the left limit.
 */
#include "gameplay/rapid_boost/LuckyGiftMoving.h"

#include <algorithm>
#include <cmath>

#include "config/GameConfig.h"
#include "gameplay/GameplayTemplates.h"
#include "gameplay/screens/IPopupLuckyGift.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

namespace {

bool PopupOpen() {
    if (!Pool::Has<IPopupLuckyGift>()) return false;
    const IPopupLuckyGift* popup = Pool::Get<IPopupLuckyGift>();
    return popup && popup->IsShow();
}

}  // namespace

void LuckyGiftMoving::Awake() {
    _startPosition = Owner().transform.Position();
}

void LuckyGiftMoving::SettingFruitSprite(TypeFruit tp) {
    typeFruit = tp;
    if (!mainFruit) return;
    const GameConfig* config = Pool::Has<GameConfig>() ? Config() : nullptr;
    // Without a configuration, theme or matching entry the sprite is left empty, and the scale
    // below falls back to 1.
    const ThemeData* entry =
        config && config->themeConfig ? ThemeEntry(*config->themeConfig, tp) : nullptr;
    mainFruit->sprite =
        entry ? GameplayTemplates::Current().SpriteOf(entry->spriteFruitEmo) : Sprite{};
    const Texture* texture = mainFruit->sprite.texture.get();
    // Without a drawn picture (art switched off) the fruit keeps its size.
    const float width = texture ? float(texture->Width()) : 0.0f;
    // A picture 200 pixels wide with sizeFruit at 100 gets a scale of 0.5.
    const float scale = width > 0.0f ? sizeFruit / width : 1.0f;
    m_BaseScale = {scale, scale, scale};
    mainFruit->Owner().transform.SetLocalScale(m_BaseScale);
    m_PulseTime = 0.0f;
    m_Pulsing = true;
}

void LuckyGiftMoving::Update() {
    // Returning before time advances freezes drift, bob and pulse together, so the gift resumes
    // from the same spot when the popup closes.
    if (PopupOpen()) return;
    const float deltaTime = Time::DeltaTime();
    time += deltaTime;
    // The position is computed from the start and the total time, not added up per frame: after 4
    // seconds at speed 0.75 the gift is 3 units left of its start.
    Owner().transform.SetPosition({_startPosition.x - time * speedX,
                                   _startPosition.y + std::sin(2.0f * time), _startPosition.z});
    Pulse(deltaTime);
    if (Owner().transform.Position().x < LEAVE_X) GetScene().Destroy(&Owner());
}

void LuckyGiftMoving::Pulse(float deltaTime) {
    if (!m_Pulsing || !mainFruit) return;
    m_PulseTime += deltaTime;
    // Up for 0.7 s, down for 0.7 s, and again.
    const float phase = std::fmod(m_PulseTime, 2.0f * PULSE_SECONDS);
    // The share rises from 0 to 1 and falls back: at 0.35 s and at 1.05 s it is 0.5, which gives
    // 1.1 times the base scale.
    const float share = std::clamp(
        phase < PULSE_SECONDS ? phase / PULSE_SECONDS : 2.0f - phase / PULSE_SECONDS, 0.0f, 1.0f);
    mainFruit->Owner().transform.SetLocalScale(m_BaseScale *
                                               (1.0f + (PULSE_GROWTH - 1.0f) * share));
}

}  // namespace vyr
