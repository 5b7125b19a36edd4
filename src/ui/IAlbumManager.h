#pragma once

namespace vyr {

/// The album as the home screen drives it: its home scene behind the page, going into the
/// album, and the ticket reward collected there. Implemented by the album of the progression
/// layer, which the scene hands to `PopupScreenHome::albumManager`; without one the home screen
/// shows its album button disabled.
class IAlbumManager {
public:
    virtual ~IAlbumManager() = default;
    /// A chapter reward is waiting to be collected.
    virtual bool IsAlbumRewardAvailable() const = 0;
    /// The album's own controls placed off screen at once.
    virtual void SetUIObjectOut() = 0;
    /// The built pieces of the chapter in view shown behind the home page.
    virtual void ShowAlbumHomeScene() = 0;
    /// Into the album (`fromHome`: entered from the home screen).
    virtual void GoInAlbumCollection(bool fromHome) = 0;
    /// Tickets collected in the album and not yet flown into the counter.
    virtual int CurrentRewardAmount() const = 0;
    virtual void ResetAlbumRewardCount() = 0;
};

}  // namespace vyr
