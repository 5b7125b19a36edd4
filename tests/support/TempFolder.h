#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace vyr::test {

/// A fresh, empty folder of its own under the system temp folder, removed with everything in
/// it at scope end. Its name is unique, so tests running at once never share one.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vyr-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        m_Path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    operator const std::filesystem::path&() const { return m_Path; }
    std::filesystem::path operator/(const std::string& name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path;
};

}  // namespace vyr::test
