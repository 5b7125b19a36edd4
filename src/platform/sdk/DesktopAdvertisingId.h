#pragma once

#include <string>
#include <string_view>

#include "platform/sdk/IAdvertisingId.h"
#include "platform/sdk/LifetimeToken.h"
#include "platform/storage/PreferenceStore.h"

namespace vyr {

/// The advertising id on a desktop, which has none: a random install id (UUID v4), made on
/// the first request and kept in the plain preference store (saved at once), so it stays the
/// same across runs until the store is reset. A stored value that is not a UUID is replaced.
/// The id is never written to the log. Main thread only.
class DesktopAdvertisingId final : public IAdvertisingId {
public:
    static constexpr std::string_view STORE_KEY = "Sdk.AdvertisingId";

    /// `store` must outlive this object.
    explicit DesktopAdvertisingId(PreferenceStore& store, std::string key = std::string(STORE_KEY));

    void RequestAdvertisingId(AdvertisingIdCallback done) override;

private:
    AdvertisingIdResult Resolve();

    PreferenceStore& m_Store;
    std::string m_Key;
    LifetimeToken m_Lifetime;
};

}  // namespace vyr
