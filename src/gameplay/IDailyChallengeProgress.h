#pragma once

#include "config/TypeFruit.h"

namespace vyr {

/// The daily challenge as the play field, the game flow and the home screen reach it. The
/// challenge component registers itself under this interface
/// (`Pool::Set<IDailyChallengeProgress>(this)`); while none is registered no challenge is
/// offered. Main thread only.
class IDailyChallengeProgress {
public:
    virtual ~IDailyChallengeProgress() = default;
    /// Counts a merge of two fruits of `fruitType` while a challenge runs.
    virtual void CountMerge(TypeFruit fruitType) = 0;
    /// Starts today's challenge on the play field (stage 0, its container, a cleared board).
    virtual void StartChallenge() = 0;
    /// Whether a challenge can be played today: the configuration has a row for today's
    /// weekday and at least one stage.
    virtual bool IsOfferedToday() const = 0;
};

}  // namespace vyr
