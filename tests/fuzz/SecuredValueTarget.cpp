#include "FuzzTarget.h"
#include "persistence/EncryptionSettings.h"
#include "persistence/SecurityPlayerPrefs.h"
#include "platform/core/Log.h"
#include "platform/crypto/Crypto.h"

namespace vyr::fuzz {

namespace {

/// The development settings, under which the seed corpus (rows of a real store) was written.
void ConfigureOnce() {
    static const bool configured = [] {
        Log::SetEcho(false);
        auto loaded = EncryptionSettings::Load(VYR_SOURCE_DIR "/assets/settings.dev.json");
        Require(loaded.settings.has_value(), "the development settings load");
        SecurityPlayerPrefs::Configure(*loaded.settings);
        return true;
    }();
    (void)configured;
}

}  // namespace

// Any stored text decoded as an encrypted value: a value or absent, never a crash; and the
// input taken as a value comes back from its own encryption unchanged.
void SecuredValue(std::string_view input) {
    ConfigureOnce();
    SecurityPlayerPrefs::TryReadSecuredText(input);
    if (auto bytes = Crypto::Base64Decode(input)) {
        Require(Crypto::Base64Encode(*bytes) == input, "one accepted Base64 text per byte string");
        SecurityPlayerPrefs::DecryptBytes(*bytes);
    }
    Crypto::FromHex(input);
    std::string plain(input);
    plain += SecurityPlayerPrefs::MakeHash(input);
    auto back = SecurityPlayerPrefs::TryReadSecuredText(SecurityPlayerPrefs::Encrypt(plain));
    Require(back && *back == input, "a value reads back from its encryption");
}

}  // namespace vyr::fuzz

VYR_FUZZ_TARGET(vyr::fuzz::SecuredValue)
