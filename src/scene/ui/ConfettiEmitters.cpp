/*
 * Turns the emitters that EffectArt computes for an area into scene objects, one particle system
 * each, and returns them unstarted so the caller chooses when they play.
 */
#include "scene/ui/ConfettiEmitters.h"

#include "art/EffectArt.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace vyr {

std::vector<ParticleSystem*> BuildConfettiEmitters(SceneObject& parent, Vec2 areaX, Vec2 areaY,
                                                   int sortingOrder, int layer) {
    std::vector<ParticleSystem*> emitters;
    const ConfettiArt art = EffectArt::Confetti(areaX, areaY);
    for (const EmitterArt& emitter : art.emitters) {
        SceneObject* o = parent.GetScene().CreateObject("Confetti", &parent);
        if (layer >= 0) o->SetLayer(layer);
        o->transform.SetPosition({art.center, 0.0f});
        // The settings are copied so that playOnAwake can be cleared before the component receives
        // them; cleared later, the emitter might already have started.
        ParticleSettings settings = emitter.settings;
        settings.playOnAwake = false;
        auto* particles = o->AddComponent<ParticleSystem>(settings);
        particles->sprite = emitter.sprite;
        particles->blend = emitter.blend;
        particles->sortingOrder = sortingOrder;
        emitters.push_back(particles);
    }
    return emitters;
}

}  // namespace vyr
