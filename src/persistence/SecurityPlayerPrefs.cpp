#include "persistence/SecurityPlayerPrefs.h"

#include <map>

#include "persistence/NumberText.h"
#include "persistence/PlayerPrefs.h"
#include "platform/core/EngineState.h"
#include "platform/core/Log.h"

namespace vyr {

namespace {

/// The last value written under a stored key name and the text that went to the store.
struct Written {
    std::string value;
    std::string stored;
};

/// Derived once per configuration; never printed.
struct DerivedState {
    bool configured = false;
    std::string saltForKey;  ///< `_saltForKey`: Base64 of 16 derived bytes
    Bytes keys;              ///< `_keys`: 32 bytes
    Bytes iv;                ///< `_iv`: the next 16 bytes of the same derivation
    /// Stored key names already worked out: each is an MD5 that depends only on the key and
    /// this configuration.
    std::map<std::string, std::string, std::less<>> storedNames;
    /// The key and IV are fixed, so a value always encrypts to the same text: a value written
    /// again unchanged (most records at most saves) takes its text from here instead of
    /// hashing and encrypting it again. The store still gets the text every time.
    std::map<std::string, Written, std::less<>> lastWritten;
};

DerivedState& State() {
    static DerivedState state;
    return state;
}

const EngineState::Facility kDerived{[] { State() = DerivedState{}; }};

bool CheckConfigured() {
    if (State().configured) return true;
    Log::Error("SecurityPlayerPrefs used before SecurityPlayerPrefs::Configure");
    return false;
}

}  // namespace

void SecurityPlayerPrefs::Configure(const EncryptionSettings& settings) {
    constexpr std::size_t keyBytes = keySize / 8;
    constexpr std::size_t blockBytes = blockSize / 8;
    DerivedState& state = State();
    state = DerivedState{};  // names and texts made with other settings are of no use
    state.saltForKey = Crypto::Base64Encode(Crypto::Pbkdf2HmacSha1(
        settings.keyNamePassword, settings.derivationSalt, DERIVATION_ITERATIONS, blockBytes));
    // One derivation stream gives the key and then the IV.
    Bytes stream = Crypto::Pbkdf2HmacSha1(settings.cipherPassword, settings.derivationSalt,
                                          DERIVATION_ITERATIONS, keyBytes + blockBytes);
    state.keys.assign(stream.begin(), stream.begin() + keyBytes);
    state.iv.assign(stream.begin() + keyBytes, stream.end());
    state.configured = true;
}

bool SecurityPlayerPrefs::IsConfigured() {
    return State().configured;
}

std::string SecurityPlayerPrefs::MakeHash(std::string_view text) {
    return Crypto::Md5Hex(text);
}

std::optional<Bytes> SecurityPlayerPrefs::EncryptBytes(std::span<const uint8_t> plain) {
    if (!CheckConfigured()) return std::nullopt;
    return Crypto::AesCbcEncrypt(State().keys, State().iv, plain);
}

std::optional<Bytes> SecurityPlayerPrefs::DecryptBytes(std::span<const uint8_t> cipher) {
    if (!CheckConfigured()) return std::nullopt;
    return Crypto::AesCbcDecrypt(State().keys, State().iv, cipher);
}

std::string SecurityPlayerPrefs::Encrypt(std::string_view text) {
    auto cipher = EncryptBytes(AsBytes(text));
    // An empty string stands for failure; `TryReadSecuredText` treats such stored text as no
    // value.
    return cipher ? Crypto::Base64Encode(*cipher) : std::string();
}

std::optional<std::string> SecurityPlayerPrefs::Decrypt(std::string_view base64) {
    auto cipher = Crypto::Base64Decode(base64);
    if (!cipher) return std::nullopt;
    auto plain = DecryptBytes(*cipher);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

std::string SecurityPlayerPrefs::StoredKeyName(std::string_view key) {
    if (!CheckConfigured()) return {};
    auto& names = State().storedNames;
    auto found = names.find(key);
    if (found == names.end()) {
        found =
            names.emplace(std::string(key), MakeHash(std::string(key) + State().saltForKey)).first;
    }
    return found->second;
}

void SecurityPlayerPrefs::SetSecurityValue(std::string_view key, std::string_view value) {
    if (!CheckConfigured()) return;
    const std::string name = StoredKeyName(key);
    Written& last = State().lastWritten[name];
    if (last.stored.empty() || last.value != value) {
        std::string plain(value);
        plain += MakeHash(value);
        last.stored = Encrypt(plain);
        last.value = value;
    }
    PlayerPrefs::Store().SetString(name, last.stored);
}

std::optional<std::string> SecurityPlayerPrefs::TryReadSecuredText(std::string_view storedText) {
    if (storedText.empty()) return std::nullopt;
    auto plain = Decrypt(storedText);
    // Shorter text cannot contain the hash, and the check also keeps the subtraction below from
    // wrapping around.
    if (!plain || plain->size() < static_cast<std::size_t>(_hashLen)) return std::nullopt;
    // MD5 in hex has 32 characters, so a stored "15" decrypts to 34: the first 2 are the payload
    // and the last 32 the hash. Both views point into `plain`, hence the copy on return.
    std::string_view payload(plain->data(), plain->size() - _hashLen);
    std::string_view tail(plain->data() + payload.size(), _hashLen);
    if (MakeHash(payload) != tail) return std::nullopt;
    return std::string(payload);
}

std::string SecurityPlayerPrefs::ReadSecuredText(std::string_view storedText) {
    // Unreadable and empty both become an empty string here; use `TryReadSecuredText` where the
    // difference matters.
    return TryReadSecuredText(storedText).value_or(std::string());
}

std::string SecurityPlayerPrefs::GetSecurityValue(std::string_view key) {
    if (!CheckConfigured()) return {};
    return ReadSecuredText(PlayerPrefs::Store().GetString(StoredKeyName(key), ""));
}

void SecurityPlayerPrefs::SetInt(std::string_view key, int value) {
    // The cast picks the 64-bit overload, so an int is stored as the same text that `SetLong`
    // would write.
    SetSecurityValue(key, NumberText::Format(static_cast<int64_t>(value)));
}

void SecurityPlayerPrefs::SetLong(std::string_view key, int64_t value) {
    SetSecurityValue(key, NumberText::Format(value));
}

void SecurityPlayerPrefs::SetFloat(std::string_view key, float value) {
    SetSecurityValue(key, NumberText::Format(value));
}

void SecurityPlayerPrefs::SetString(std::string_view key, std::string_view value) {
    SetSecurityValue(key, value);
}

int SecurityPlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    // Text that does not parse as an int gives the default, so a missing entry and one holding
    // other text look alike to the caller.
    return NumberText::ParseInt(GetSecurityValue(key)).value_or(defaultValue);
}

int64_t SecurityPlayerPrefs::GetLong(std::string_view key, int64_t defaultValue) {
    return NumberText::ParseLong(GetSecurityValue(key)).value_or(defaultValue);
}

float SecurityPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return NumberText::ParseFloat(GetSecurityValue(key)).value_or(defaultValue);
}

std::string SecurityPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::string value = GetSecurityValue(key);
    // A stored empty string also reads as the default, since it cannot be told from a failed read
    // at this point.
    return value.empty() ? std::string(defaultValue) : value;
}

bool SecurityPlayerPrefs::HasKey(std::string_view key) {
    return !GetSecurityValue(key).empty();
}

void SecurityPlayerPrefs::DeleteKey(std::string_view key) {
    if (!CheckConfigured()) return;
    PlayerPrefs::Store().DeleteKey(StoredKeyName(key));
}

void SecurityPlayerPrefs::DeleteAll() {
    // Empties the whole store, plain keys included, and works without `Configure` because no key
    // name has to be hashed.
    PlayerPrefs::Store().DeleteAll();
}

bool SecurityPlayerPrefs::Save() {
    // The setters and deletes above do not commit by themselves; callers call this after their
    // last change.
    return PlayerPrefs::Store().Save();
}

}  // namespace vyr
