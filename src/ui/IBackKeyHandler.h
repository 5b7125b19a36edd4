#pragma once

namespace vyr {

/// A screen's own answer to the back key (Escape on a desktop) while it is the front screen,
/// for screens whose way back is not their close button (the in-game menu resumes the game).
/// `BackKeyControl` asks the front screen for this interface first.
class IBackKeyHandler {
public:
    virtual ~IBackKeyHandler() = default;
    /// The back key was pressed while this screen is shown and in front.
    virtual void OnBackKey() = 0;
};

}  // namespace vyr
