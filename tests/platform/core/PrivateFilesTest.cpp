/*
 * Checks on a real temporary folder that new folders and restricted files are open to their owner
 * only, while existing folders keep their mode.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/core/PrivateFiles.h"
#include "support/TempFolder.h"

namespace vyr {
namespace {

namespace fs = std::filesystem;

// Masks off the file type and keeps the permission bits. A failed stat gives 0xFFFF, which the
// mask can never produce.
unsigned ModeOf(const fs::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0xFFFF;
}

TEST(PrivateFilesTest, MadeFoldersAreOwnerOnlyAndFoldersThatExistKeepTheirMode) {
    const test::TempFolder folder;
    const fs::path& root = folder.Path();
    fs::permissions(root, fs::perms(0755));
    std::error_code error;
    EXPECT_TRUE(PrivateFiles::CreateFolders(root / "a" / "b", error)) << error.message();
    EXPECT_EQ(ModeOf(root), 0755u);
    EXPECT_EQ(ModeOf(root / "a"), 0700u);
    EXPECT_EQ(ModeOf(root / "a" / "b"), 0700u);
    EXPECT_TRUE(PrivateFiles::CreateFolders(root / "a" / "b", error)) << "already there";
    // False without an error means the folder was already there, not that making it failed.
    EXPECT_FALSE(PrivateFiles::MakeFolder(root / "a", error));
    EXPECT_FALSE(error);

    std::ofstream(root / "file") << "x";
    // A regular file can't be a parent folder, so this is a real failure and sets the error.
    EXPECT_FALSE(PrivateFiles::CreateFolders(root / "file" / "c", error));
    EXPECT_TRUE(error);
    EXPECT_TRUE(PrivateFiles::Restrict(root / "file"));
    EXPECT_EQ(ModeOf(root / "file"), 0600u);
}

}  // namespace
}  // namespace vyr
