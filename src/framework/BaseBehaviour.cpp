/*
 * Holds the search cache shared by all behaviours and registers its clearing with `EngineState`.
 */
#include "framework/BaseBehaviour.h"

#include "platform/core/EngineState.h"

namespace vyr {

namespace {

const EngineState::Facility kFindCache{[] { BaseBehaviour::SingleClearFind(); },
                                       EngineState::Order::Holders};

}  // namespace

BaseBehaviour::LookupCache& BaseBehaviour::FindDictionary() {
    // Built on first call, so static initialisation order does not matter.
    static LookupCache cache;
    return cache;
}

}  // namespace vyr
