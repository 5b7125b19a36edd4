#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "support/FreshEngine.h"
#include "support/LogCapture.h"

namespace vyr {

/// A clean engine per test, a scene for targets, and a frame driver.
class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { Random::Seed(42); }

    /// `frames` frames of `dt` seconds, game and real time alike.
    static void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) TweenManager::Advance(dt, dt);
    }
    test::FreshEngine engine;
    test::LogCapture capture;
    Scene scene;
};

/// Callback recorder: `log.Hook("x")` gives a callback that appends "x".
struct EventLog {
    std::vector<std::string> events;
    std::function<void()> Hook(std::string name) {
        return [this, name] { events.push_back(name); };
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e == name ? 1 : 0;
        return n;
    }
};

}  // namespace vyr
