#pragma once

#include <functional>
#include <utility>

#include "platform/tween/TweenNode.h"

namespace vyr {

/// Engine-internal: a tween whose values are made by a function of the eased progress of the
/// current loop and the loop number (punch, shake, jump, custom curves, delayed calls).
class CustomTweenNode final : public TweenNode {
public:
    using Apply = std::function<void(float eased, int loop)>;

    CustomTweenNode(uint64_t serial_, const TweenDef& def, double duration, EaseType defaultEase,
                    std::function<void()> startup, Apply apply)
        : TweenNode(serial_, def, duration, defaultEase),
          m_Startup(std::move(startup)),
          m_Apply(std::move(apply)) {
        RefuseEndlessZeroLength("tween");
    }

protected:
    void Startup() override {
        if (m_Startup) m_Startup();
    }
    void Play(double, double pos) override {
        const LoopPoint point = Locate(pos);
        Run(EasedAt(point), point.loop);
    }
    void ShowStart() override { Run(EasedAt(LoopPoint{}), 0); }

private:
    void Run(float eased, int loop) {
        if (m_Apply && !TargetGone()) m_Apply(eased, loop);
    }

    std::function<void()> m_Startup;
    Apply m_Apply;
};

}  // namespace vyr
