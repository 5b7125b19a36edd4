#pragma once

#include "platform/core/EngineState.h"

namespace vyr::test {

/// The engine as a fresh process has it, for the life of a fixture: reset when made and again
/// when it ends. Declared before the fixture's scene, it resets before that scene is made and
/// after it is gone, as the reset asks.
class FreshEngine {
public:
    FreshEngine() { EngineState::Reset(); }
    ~FreshEngine() { EngineState::Reset(); }
    FreshEngine(const FreshEngine&) = delete;
    FreshEngine& operator=(const FreshEngine&) = delete;
};

}  // namespace vyr::test
