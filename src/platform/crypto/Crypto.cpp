/*
 * Wraps OpenSSL's digests, key derivation and AES-256-CBC, and converts bytes to and from Base64
 * and hex. Encryption and decryption check what is special to them and share one cipher routine;
 * both digests share one helper that ends in `ToHex`. Input that cannot be decoded or decrypted
 * comes back as an empty optional, not as partial bytes. No call leaves state behind for the next.
 */
#include "platform/crypto/Crypto.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

namespace vyr {

namespace {

constexpr std::size_t AES_KEY_BYTES = 32;
constexpr std::size_t AES_BLOCK_BYTES = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<Bytes> RunCipher(bool encrypt, std::span<const uint8_t> key,
                               std::span<const uint8_t> iv, std::span<const uint8_t> input) {
    // OpenSSL gets bare pointers and reads 32 key bytes and 16 IV bytes whatever the spans hold,
    // so the sizes must be checked here.
    if (key.size() != AES_KEY_BYTES || iv.size() != AES_BLOCK_BYTES) return std::nullopt;
    // A new context per call: no state is shared between values.
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                          encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // Padding adds 1 to 16 bytes on encryption, so one extra block is always enough room: 5 bytes
    // become 16, and 16 become 32.
    Bytes out(input.size() + AES_BLOCK_BYTES);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1) {
        return std::nullopt;
    }
    int tail = 0;
    // Writes the last block behind what the update wrote. When decrypting it also checks the
    // padding, so a wrong key or damaged text usually ends here.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) return std::nullopt;
    // Cuts the spare room: 20 plain bytes reserve 36 and yield 32.
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

// Computed at compile time. Characters outside the alphabet, `=` included, map to -1.
constexpr std::array<int8_t, 256> BASE64_INDEX = [] {
    std::array<int8_t, 256> table{};
    table.fill(-1);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<int8_t>(i);
    return table;
}();

int Base64Index(char c) {
    // The cast matters where `char` is signed: a byte above 127 would otherwise be a negative
    // index.
    return BASE64_INDEX[static_cast<unsigned char>(c)];
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The buffer fits the longest digest OpenSSL has; `length` tells how much was filled: 16 bytes for
// MD5, giving 32 hex digits, and 32 for SHA-256, giving 64.
std::string Digest(std::string_view data, const EVP_MD* kind) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), digest, &length, kind, nullptr);
    return Crypto::ToHex({digest, length});
}

}  // namespace

std::string Crypto::Md5Hex(std::string_view data) {
    return Digest(data, EVP_md5());
}

std::string Crypto::Sha256Hex(std::string_view data) {
    return Digest(data, EVP_sha256());
}

Bytes Crypto::Pbkdf2HmacSha1(std::string_view password, std::span<const uint8_t> salt,
                             int iterations, std::size_t length) {
    Bytes out(length);
    PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                           static_cast<int>(salt.size()), iterations, static_cast<int>(length),
                           out.data());
    return out;
}

std::optional<Bytes> Crypto::AesCbcEncrypt(std::span<const uint8_t> key,
                                           std::span<const uint8_t> iv,
                                           std::span<const uint8_t> plain) {
    return RunCipher(true, key, iv, plain);
}

std::optional<Bytes> Crypto::AesCbcDecrypt(std::span<const uint8_t> key,
                                           std::span<const uint8_t> iv,
                                           std::span<const uint8_t> cipher) {
    // Padded CBC output is a whole number of blocks and at least one, even for empty plain text,
    // so other sizes are refused before any work.
    if (cipher.empty() || cipher.size() % AES_BLOCK_BYTES != 0) return std::nullopt;
    return RunCipher(false, key, iv, cipher);
}

std::string Crypto::Base64Encode(std::span<const uint8_t> data) {
    // Four characters for each started group of three bytes: 4 bytes give 8 characters.
    std::string out(4 * ((data.size() + 2) / 3), '\0');
    if (data.empty()) return out;
    // Also writes a closing zero byte, which falls on the string's own terminator.
    int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(),
                                  static_cast<int>(data.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::optional<Bytes> Crypto::Base64Decode(std::string_view text) {
    // Only padded text is accepted, so its length is a multiple of four.
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    // `EVP_DecodeBlock` tolerates surrounding whitespace, so each character is checked here first.
    // This also refuses an `=` before the padding and guarantees a valid index for the last data
    // character below.
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (Base64Index(text[i]) < 0) return std::nullopt;
    }
    if (padding > 0) {
        // The bits after the last whole byte must be zero, or a second text would decode to
        // the same bytes and an altered character could pass unnoticed.
        int last = Base64Index(text[text.size() - padding - 1]);
        // With two `=` the last character carries 2 useful bits and 4 spare; with one, 4 and 2.
        // `QQ==` passes because Q is 16, with its low four bits zero; `QR==` is refused because R
        // is 17.
        int unusedMask = padding == 2 ? 0x0F : 0x03;
        if ((last & unusedMask) != 0) return std::nullopt;
    }
    Bytes out(text.size() / 4 * 3);
    if (text.empty()) return out;
    int written = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (written < 0) return std::nullopt;
    // EVP_DecodeBlock counts the padding as zero bytes.
    out.resize(static_cast<std::size_t>(written) - padding);
    return out;
}

std::string Crypto::ToHex(std::span<const uint8_t> data) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    for (uint8_t b : data) {
        // High half first: 0xAF becomes `af`.
        out.push_back(DIGITS[b >> 4]);
        out.push_back(DIGITS[b & 0x0F]);
    }
    return out;
}

std::optional<Bytes> Crypto::FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    Bytes out;
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int hi = HexValue(text[i]);
        int lo = HexValue(text[i + 1]);
        // One bad digit refuses the whole text, dropping the bytes decoded so far. Both letter
        // cases are accepted: `1f` and `1F` give 31.
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
    return out;
}

}  // namespace vyr
