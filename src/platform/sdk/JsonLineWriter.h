#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace vyr {

/// Appends JSON records to a file, one record per line, each line handed to the system in one
/// write as soon as it is made (nothing waits in a buffer), so a crash loses at most the line
/// being written. Several writers may append to the same file. The file and its folder are
/// created on the first record, owner-only (`PrivateFiles`).
///
/// A file that cannot be written costs one warning for the life of the writer; the records
/// are then dropped (counted), later records try the file again, and the caller goes on.
/// Main thread only.
class JsonLineWriter {
public:
    explicit JsonLineWriter(std::filesystem::path file);
    ~JsonLineWriter();
    JsonLineWriter(const JsonLineWriter&) = delete;
    JsonLineWriter& operator=(const JsonLineWriter&) = delete;

    /// Writes `record` as one line. Texts that are not valid UTF-8 are written with the
    /// replacement character. False when the line did not reach the file.
    bool Write(const nlohmann::ordered_json& record);

    const std::filesystem::path& File() const { return m_File; }
    /// Records that could not be written.
    std::size_t DroppedRecords() const { return m_Dropped; }

private:
    bool EnsureOpen(std::string& reason);
    bool WriteAll(const std::string& line);
    void Fail(const std::string& reason);

    std::filesystem::path m_File;
    int m_Fd = -1;
    // A line that was cut short (disk full) is closed off before the next one.
    bool m_NeedsNewline = false;
    bool m_Warned = false;
    std::size_t m_Dropped = 0;
};

}  // namespace vyr
