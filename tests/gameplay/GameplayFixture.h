#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "support/GameWorld.h"

namespace vyr::test {

/// Base of the gameplay tests: a fresh world per test.
class GameplayTest : public ::testing::Test {
protected:
    void SetUp() override { world = std::make_unique<GameWorld>(); }
    void TearDown() override { world.reset(); }
    /// Replaces the world with one built with these options.
    GameWorld& Build(GameWorld::Options options) {
        world.reset();
        world = std::make_unique<GameWorld>(std::move(options));
        return *world;
    }

    std::unique_ptr<GameWorld> world;
};

}  // namespace vyr::test
