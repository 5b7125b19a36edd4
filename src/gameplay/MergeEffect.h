#pragma once

#include "config/EffectTemplate.h"
#include "framework/_BaseBehaviour.h"

namespace vyr {

/// The plain merge effect: a burst of particles made from an effect row of the configuration,
/// sized by its object's uniform scale, that removes its object once the last particle has
/// died. Main thread only.
class MergeEffect : public _BaseBehaviour {
public:
    explicit MergeEffect(EffectTemplate effect = {}) : m_Effect(std::move(effect)) {}

    /// Builds the effect object: this component and its particle system.
    static void Build(SceneObject& root, const EffectTemplate& effect);

    const EffectTemplate& Effect() const { return m_Effect; }

    void Start() override;
    void Update() override;

private:
    EffectTemplate m_Effect;
    float m_Age = 0.0f;
};

}  // namespace vyr
