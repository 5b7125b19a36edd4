#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/sdk/IAdvertisingId.h"
#include "platform/sdk/LifetimeToken.h"

namespace vyr {

/// Where the desktop's install id is kept between runs. It identifies the player to the ad and
/// analytics services, so it must not sit in a plain row of the store.
class IAdvertisingIdStore {
public:
    virtual ~IAdvertisingIdStore() = default;
    /// The kept id; empty when there is none.
    virtual std::string Read() = 0;
    virtual void Write(std::string_view id) = 0;
    /// Commits the store; false when the disk refused.
    virtual bool Save() = 0;
};

/// The advertising id on a desktop, which has none: a random install id (UUID v4), made on
/// the first request and kept in the given store (saved at once), so it stays the same across
/// runs until the store is reset. A kept value that is not a UUID is replaced. The id is never
/// written to the log. Main thread only.
class DesktopAdvertisingId final : public IAdvertisingId {
public:
    explicit DesktopAdvertisingId(std::unique_ptr<IAdvertisingIdStore> store);

    void RequestAdvertisingId(AdvertisingIdCallback done) override;

private:
    AdvertisingIdResult Resolve();

    std::unique_ptr<IAdvertisingIdStore> m_Store;
    LifetimeToken m_Lifetime;
};

}  // namespace vyr
