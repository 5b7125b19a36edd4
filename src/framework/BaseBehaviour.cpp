#include "framework/BaseBehaviour.h"

namespace vyr {

// The function-local static is built on first call, then shared.
BaseBehaviour::LookupCache& BaseBehaviour::FindDictionary() {
    static LookupCache cache;
    return cache;
}

}  // namespace vyr
