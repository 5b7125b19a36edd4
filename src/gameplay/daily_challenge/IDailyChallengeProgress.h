#pragma once

#include "config/TypeFruit.h"

namespace vyr {

/// The daily challenge's merge counter, as the play field reaches it. The challenge component
/// registers itself under this interface (`Pool::Set<IDailyChallengeProgress>(this)`) and clears
/// the entry before it is destroyed. Main thread only.
class IDailyChallengeProgress {
public:
    virtual ~IDailyChallengeProgress() = default;
    /// Counts a merge of two fruits of `fruitType` while a challenge runs.
    virtual void CountMerge(TypeFruit fruitType) = 0;
};

}  // namespace vyr
