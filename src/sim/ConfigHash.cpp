/*
 * Boils the regular files directly inside a folder down to one digest: it lists them, sorts them
 * by name, joins them into one string and hashes that. When listing or opening fails, the result
 * is empty and the reason is in the error text.
 */
#include "sim/ConfigHash.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/crypto/Crypto.h"

namespace vyr {

std::string ConfigHash(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->is_regular_file()) files.push_back(it->path());
    }
    if (ec) {
        error = "cannot read the configuration folder '" + folder.string() + "': " + ec.message();
        return {};
    }
    // Directory iteration has no specified order, so without the sort equal folders could give
    // different digests.
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) {
        return a.filename().string() < b.filename().string();
    });
    // A handful of small JSON files: hashed as one text, the digest is the same as streamed.
    std::string fingerprinted;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in && !in.eof()) {
            error = "cannot read '" + file.string() + "'";
            return {};
        }
        const std::string name = file.filename().string();
        const std::string size = std::to_string(content.size());
        // The zero bytes and the size mark where each part ends: a.json holding {} adds a.json, 0,
        // 2, 0, {}, so bytes cannot shift between name and content unnoticed.
        fingerprinted.append(name.c_str(), name.size() + 1);  // with its zero byte
        fingerprinted.append(size.c_str(), size.size() + 1);
        fingerprinted += content;
    }
    return Crypto::Sha256Hex(fingerprinted);
}

}  // namespace vyr
