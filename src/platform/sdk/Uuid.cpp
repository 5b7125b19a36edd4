/*
 * Makes version-4 UUIDs from kernel randomness and checks the text form of given ones. RandomV4
 * takes 16 bytes from getrandom, or from the device when that fails, and overwrites the version
 * and variant bits before writing them as hex. Without a full set of random bytes no identifier is
 * made.
 */
#include "platform/sdk/Uuid.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>

namespace vyr {
namespace {

bool ReadUrandom(uint8_t* bytes, std::size_t count) {
    const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < count) {
        ssize_t got = ::read(fd, bytes + done, count - done);
        if (got < 0 && errno == EINTR) continue;
        // End of file or an error leaves `done` short, so the result is false.
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return done == count;
}

bool RandomBytes(uint8_t* bytes, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        ssize_t got = ::getrandom(bytes + done, count - done, 0);
        if (got < 0 && errno == EINTR) continue;
        // Kernels without getrandom still have the device.
        if (got <= 0) return ReadUrandom(bytes, count);
        done += static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace

std::optional<std::string> Uuid::RandomV4() {
    std::array<uint8_t, 16> bytes{};
    if (!RandomBytes(bytes.data(), bytes.size())) return std::nullopt;
    // Only the high half changes: 0xA7 becomes 0x47, printed "47".
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    // Keeps the low six bits: 0xFF becomes 0xBF, so this group starts with 8, 9, a or b.
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // `i` counts bytes, two digits each; the dashes land at text positions 8, 13, 18 and 23,
        // the ones IsValid checks.
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(HEX[bytes[i] >> 4]);
        text.push_back(HEX[bytes[i] & 0x0F]);
    }
    return text;
}

bool Uuid::IsValid(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // The position picks the test: a dash at the four places, a hex digit elsewhere.
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace vyr
