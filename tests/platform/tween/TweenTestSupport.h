#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace vyr {

/// A clean engine per test, a scene for targets, and a frame driver.
class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TweenManager::Clear();
        Log::ClearRecords();
        Random::Seed(42);
    }
    void TearDown() override { TweenManager::Clear(); }

    /// `frames` frames of `dt` seconds, game and real time alike.
    static void Step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) TweenManager::Advance(dt, dt);
    }
    static bool Logged(const std::string& part) {
        for (const LogRecord& r : Log::Records()) {
            if (r.message.find(part) != std::string::npos) return true;
        }
        return false;
    }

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
