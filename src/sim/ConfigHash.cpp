/*
 * Computes SHA-256 with OpenSSL's digest calls and returns it as lower-case hex, for one text or a
 * whole folder. Both public functions start a context, feed it and pass it to a shared last step
 * that closes the digest. The folder version lists and sorts its files before feeding them one by
 * one, and a listing or opening failure returns an empty string with the message set.
 */
#include "sim/ConfigHash.h"

#include <openssl/evp.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace vyr {

namespace {

using Digest = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

std::string Hex(const unsigned char* bytes, unsigned length) {
    static const char* const DIGITS = "0123456789abcdef";
    std::string text;
    for (unsigned i = 0; i < length; ++i) {
        // High half first: the byte 0xAF splits into 10 and 15, giving "af".
        text += DIGITS[bytes[i] >> 4];
        text += DIGITS[bytes[i] & 15];
    }
    return text;
}

std::string Finish(EVP_MD_CTX* context) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    EVP_DigestFinal_ex(context, digest, &length);
    return Hex(digest, length);
}

}  // namespace

std::string Sha256Hex(const std::string& data) {
    Digest context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr);
    EVP_DigestUpdate(context.get(), data.data(), data.size());
    return Finish(context.get());
}

std::string ConfigHash(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->is_regular_file()) files.push_back(it->path());
    }
    // An error on opening or advancing ends the loop early, so it is checked before a short list
    // can be hashed.
    if (ec) {
        error = "cannot read the configuration folder '" + folder.string() + "': " + ec.message();
        return {};
    }
    // Directory order is unspecified; without the sort, equal folders could hash differently.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return a.filename().string() < b.filename().string();
    });
    Digest context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr);
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in && !in.eof()) {
            error = "cannot read '" + file.string() + "'";
            return {};
        }
        const std::string name = file.filename().string();
        const std::string size = std::to_string(content.size());
        // The zero ends the name and the size says where the content stops: file "a" holding "xy"
        // is fed as a, zero, 2, zero, xy.
        EVP_DigestUpdate(context.get(), name.data(), name.size() + 1);  // with its zero byte
        EVP_DigestUpdate(context.get(), size.data(), size.size() + 1);
        EVP_DigestUpdate(context.get(), content.data(), content.size());
    }
    return Finish(context.get());
}

}  // namespace vyr
