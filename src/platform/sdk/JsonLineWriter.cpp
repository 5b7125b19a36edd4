/*
 * Turns each record into one line of JSON text and appends it to a file through a descriptor that
 * is opened on demand and kept between calls. Write opens the file if needed, builds the line and
 * hands it to WriteAll; failures at either step end in Fail. A failed write also gives up the
 * descriptor, so the next record starts with a fresh open. The m_NeedsNewline flag carries the
 * fact that the file ends in a cut-off line over to the next write.
 */
#include "platform/sdk/JsonLineWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/PrivateFiles.h"

namespace vyr {

JsonLineWriter::JsonLineWriter(std::filesystem::path file) : m_File(std::move(file)) {}

JsonLineWriter::~JsonLineWriter() {
    if (m_Fd >= 0) ::close(m_Fd);
}

bool JsonLineWriter::Write(const nlohmann::ordered_json& record) {
    std::string reason;
    if (!EnsureOpen(reason)) {
        Fail(reason);
        return false;
    }
    std::string line =
        record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    line.push_back('\n');
    // Ends the fragment first, so that it spoils only its own line and this record still parses.
    if (m_NeedsNewline) line.insert(line.begin(), '\n');
    if (!WriteAll(line)) {
        // The reason is taken from errno before the close below, which may overwrite it.
        Fail(std::strerror(errno));
        // The descriptor may point at a file that went away; open afresh next time.
        ::close(m_Fd);
        m_Fd = -1;
        return false;
    }
    m_NeedsNewline = false;
    return true;
}

bool JsonLineWriter::EnsureOpen(std::string& reason) {
    if (m_Fd >= 0) return true;
    std::error_code ec;
    if (m_File.has_parent_path()) PrivateFiles::CreateFolders(m_File.parent_path(), ec);
    // Read access only serves the look at the last byte below; a write-only file still works.
    m_Fd = ::open(m_File.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, PrivateFiles::FILE_MODE);
    // This descriptor cannot be read, so the pread below fails and `last` keeps its initial
    // newline: the file then counts as properly ended.
    if (m_Fd < 0 && errno == EACCES) m_Fd = ::open(m_File.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (m_Fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    // A line left unfinished by an earlier run must not swallow the first new record.
    struct stat info {};
    char last = '\n';
    if (::fstat(m_Fd, &info) == 0 && info.st_size > 0 &&
        ::pread(m_Fd, &last, 1, info.st_size - 1) == 1 && last != '\n') {
        m_NeedsNewline = true;
    }
    return true;
}

bool JsonLineWriter::WriteAll(const std::string& line) {
    std::size_t done = 0;
    while (done < line.size()) {
        ssize_t wrote = ::write(m_Fd, line.data() + done, line.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the message Write
            // builds.
            if (wrote == 0) errno = EIO;
            // With 40 of 100 bytes written, the file ends mid-record; with none written, its end
            // is unchanged.
            if (done > 0) m_NeedsNewline = true;
            return false;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

void JsonLineWriter::Fail(const std::string& reason) {
    ++m_Dropped;
    if (m_Warned) return;
    m_Warned = true;
    Log::Warning("Cannot write the SDK record file " + m_File.string() + " (" + reason +
                 "); records are dropped and the game goes on");
}

}  // namespace vyr
