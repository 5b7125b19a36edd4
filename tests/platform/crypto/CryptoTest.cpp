/*
 * Checks the hashes, key derivation, AES-CBC and Base64 against published vectors, then feeds the
 * decoders input they must refuse. Vectors are kept as hex text and converted at the edges, so a
 * mismatch prints readably. The refusals matter as much as the matches: decryption and decoding
 * return an empty optional instead of partial data.
 */
#include <gtest/gtest.h>

#include "platform/crypto/Crypto.h"

namespace vyr {
namespace {

// Dereferences the result unchecked, so it must be given well-formed hex, as the constants here
// are.
Bytes Hex(std::string_view text) {
    return *Crypto::FromHex(text);
}

TEST(Crypto, Md5MatchesTheRfc1321TestSuite) {
    // The last input is 80 bytes long and so fills more than one 64-byte block. The 62-byte one
    // needs a second block just for its padding and length.
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
         "0",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [input, digest] : cases) EXPECT_EQ(Crypto::Md5Hex(input), digest) << input;
}

TEST(Crypto, Sha256MatchesTheFips180Examples) {
    EXPECT_EQ(Crypto::Sha256Hex(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Crypto::Sha256Hex("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 56 bytes, plus one padding byte and the 8-byte length, make 65, so the padding spills into a
    // second block.
    EXPECT_EQ(Crypto::Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(Crypto, Pbkdf2HmacSha1MatchesRfc6070) {
    struct Case {
        std::string password;
        std::string salt;
        int iterations;
        std::size_t length;
        const char* derived;
    };
    // The 25-byte case needs more than one 20-byte SHA-1 output, so a second block is derived and
    // cut to 5 bytes. The last case passes explicit lengths because a plain literal would end at
    // the embedded zero byte.
    const Case cases[] = {
        {"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16,
         "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Case& c : cases) {
        Bytes derived = Crypto::Pbkdf2HmacSha1(c.password, AsBytes(c.salt), c.iterations, c.length);
        EXPECT_EQ(Crypto::ToHex(derived), c.derived) << c.password << " x" << c.iterations;
    }
}

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt).
constexpr const char* NIST_KEY = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
constexpr const char* NIST_IV = "000102030405060708090a0b0c0d0e0f";
// Four AES blocks of 16 bytes, 64 bytes in all.
constexpr const char* NIST_PLAIN =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
constexpr const char* NIST_CIPHER =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";

TEST(Crypto, AesCbcMatchesNistSp800_38aAndAddsOnePaddingBlock) {
    auto cipher = Crypto::AesCbcEncrypt(Hex(NIST_KEY), Hex(NIST_IV), Hex(NIST_PLAIN));
    ASSERT_TRUE(cipher);
    // Whole blocks of plain text get a full block of PKCS#7 padding after the vector's blocks.
    ASSERT_EQ(cipher->size(), 80u);
    // Only the first 64 of the 80 bytes belong to the vector; the last 16 are the encrypted
    // padding.
    EXPECT_EQ(Crypto::ToHex(std::span(*cipher).first(64)), NIST_CIPHER);
    // Decrypts all 80 bytes, so getting exactly the 64 bytes back shows that the padding was
    // removed.
    auto plain = Crypto::AesCbcDecrypt(Hex(NIST_KEY), Hex(NIST_IV), *cipher);
    ASSERT_TRUE(plain);
    EXPECT_EQ(Crypto::ToHex(*plain), NIST_PLAIN);
}

TEST(Crypto, AesCbcRefusesWrongSizesTruncationAndBadPadding) {
    Bytes key = Hex(NIST_KEY);
    Bytes iv = Hex(NIST_IV);
    // The text is exactly 16 bytes, so with its padding block the cipher text is 32. Cutting one
    // byte leaves 31, which is no whole number of blocks.
    Bytes cipher = *Crypto::AesCbcEncrypt(key, iv, AsBytes("some text to pad"));
    Bytes truncated(cipher.begin(), cipher.end() - 1);
    // The vector's blocks end in plain text, not padding: decrypting them alone must fail.
    Bytes unpadded = Hex(NIST_CIPHER);
    Bytes shortKey(key.begin(), key.end() - 1);
    EXPECT_FALSE(Crypto::AesCbcDecrypt(key, iv, truncated));
    // Padded cipher text has at least one block, so empty input is invalid too.
    EXPECT_FALSE(Crypto::AesCbcDecrypt(key, iv, Bytes{}));
    // The plain text happens to end in the byte 10 hex, a valid padding length of 16. The other
    // bytes of that block differ, so a check of the last byte alone would wrongly accept it.
    EXPECT_FALSE(Crypto::AesCbcDecrypt(key, iv, unpadded));
    EXPECT_FALSE(Crypto::AesCbcDecrypt(shortKey, iv, cipher));
    // CBC needs an IV of one block, 16 bytes; 15 must be refused, not filled up.
    EXPECT_FALSE(Crypto::AesCbcEncrypt(key, Bytes(15), AsBytes("x")));
}

TEST(Crypto, Base64MatchesRfc4648AndDecodesOnlyCanonicalText) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, text] : vectors) {
        EXPECT_EQ(Crypto::Base64Encode(AsBytes(plain)), text);
        auto decoded = Crypto::Base64Decode(text);
        ASSERT_TRUE(decoded) << text;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), plain);
    }
    // Besides wrong lengths, misplaced padding, whitespace and the URL-safe letters, this covers
    // unused bits that aren't zero. In Zh== the h is 33, binary 100001, and its low four bits
    // belong to no byte; only g, 32, is canonical there. Zm9= fails likewise on its last two bits,
    // where Zm8= is right.
    const char* refused[] = {"Zg=",    "Zg===", "Z===", "Zh==", "Zm9=", "Zm9v YmFy",
                             "Zm9v\n", "Zm-v",  "Zm_v", "=Zm9", "Zm=v", "Zg==Zg=="};
    for (const char* text : refused) EXPECT_FALSE(Crypto::Base64Decode(text)) << text;
}

}  // namespace
}  // namespace vyr
