#pragma once

#include <string>
#include <string_view>

#include "platform/sdk/DesktopAdvertisingId.h"

namespace vyr {

/// Keeps the desktop's install id as an encrypted value of the preference store
/// (`SecurityPlayerPrefs`, under "Sdk.AdvertisingId"). An id that an earlier build kept in a
/// plain row under that name is moved into the encrypted value on the first read, so the
/// player keeps the same id and no plain row holds it. Main thread only.
class SecureAdvertisingIdStore final : public IAdvertisingIdStore {
public:
    static constexpr std::string_view KEY = "Sdk.AdvertisingId";

    std::string Read() override;
    void Write(std::string_view id) override;
    bool Save() override;
};

}  // namespace vyr
