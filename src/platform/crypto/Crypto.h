#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vyr {

using Bytes = std::vector<uint8_t>;

/// The cryptographic primitives of the stored values and fingerprints, over OpenSSL libcrypto.
/// Stateless and thread-safe. Failures of decoding and decryption come back as an empty optional,
/// never as an exception, so that callers can treat unreadable data as absent.
class Crypto {
public:
    /// MD5 of the bytes, as 32 lowercase hexadecimal characters.
    static std::string Md5Hex(std::string_view data);
    /// SHA-256 of the bytes, as 64 lowercase hexadecimal characters.
    static std::string Sha256Hex(std::string_view data);

    /// PBKDF2 with HMAC-SHA1 (RFC 2898): `length` bytes derived from the password and salt.
    static Bytes Pbkdf2HmacSha1(std::string_view password, std::span<const uint8_t> salt,
                                int iterations, std::size_t length);

    /// AES-256-CBC with PKCS#7 padding. `key` must hold 32 bytes and `iv` 16 bytes; other sizes
    /// give an empty result.
    static std::optional<Bytes> AesCbcEncrypt(std::span<const uint8_t> key,
                                              std::span<const uint8_t> iv,
                                              std::span<const uint8_t> plain);
    /// The inverse; empty when the key or IV has the wrong size, the input is not a whole number
    /// of blocks, or the padding is wrong.
    static std::optional<Bytes> AesCbcDecrypt(std::span<const uint8_t> key,
                                              std::span<const uint8_t> iv,
                                              std::span<const uint8_t> cipher);

    /// Standard Base64 with padding, on one line.
    static std::string Base64Encode(std::span<const uint8_t> data);
    /// Strict standard Base64: length a multiple of 4, only the standard alphabet, at most two
    /// '=' and only at the end, unused bits zero (so each byte string has exactly one accepted
    /// text). Anything else gives an empty result.
    static std::optional<Bytes> Base64Decode(std::string_view text);

    /// Lowercase hexadecimal text of the bytes.
    static std::string ToHex(std::span<const uint8_t> data);
    /// Bytes of a hexadecimal text (either case); empty for an odd length or a non-hex digit.
    static std::optional<Bytes> FromHex(std::string_view text);
};

/// The bytes of a text, unchanged (UTF-8 stays UTF-8).
inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace vyr
