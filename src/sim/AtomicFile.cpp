/*
 * Replaces a file in one step by filling a temporary neighbour and renaming it over the target.
 * `Write` supplies a writer for plain text to `WriteWith`, which does the renaming and removes the
 * temporary file on failure.
 */
#include "sim/AtomicFile.h"

#include <unistd.h>

#include <fstream>

#include "platform/core/PrivateFiles.h"

namespace vyr {

std::filesystem::path AtomicFile::TemporaryFor(const std::filesystem::path& target) {
    std::filesystem::path temporary = target;
    // Appended to the name, so the file stays in the target's directory, where a rename need not
    // cross file systems. The process id keeps two processes apart.
    temporary += ".part-" + std::to_string(::getpid());
    return temporary;
}

bool AtomicFile::WriteWith(
    const std::filesystem::path& target,
    const std::function<bool(const std::filesystem::path&, std::string&)>& write,
    std::string& error) {
    const std::filesystem::path temporary = TemporaryFor(target);
    std::error_code ec;
    if (!write(temporary, error)) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        // The message is built before the removal, which overwrites `ec`.
        error = "cannot write '" + target.string() + "': " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

bool AtomicFile::Write(const std::filesystem::path& target, const std::string& content,
                       std::string& error, Access access) {
    return WriteWith(
        target,
        [&](const std::filesystem::path& temporary, std::string& failure) {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            // Restricted while still empty, before any content goes in.
            if (access == Access::Owner) PrivateFiles::Restrict(temporary);
            out << content;
            // Buffered output may fail only when flushed, so the stream is tested afterwards.
            out.flush();
            if (!out) {
                failure = "cannot write '" + target.string() + "'";
                return false;
            }
            return true;
        },
        error);
}

}  // namespace vyr
