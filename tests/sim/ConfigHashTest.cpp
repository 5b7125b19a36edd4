#include <fstream>

#include "SimFixture.h"
#include "sim/ConfigHash.h"

namespace vyr::test {
namespace {

class ConfigHashTest : public SimFixture {
protected:
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
};

// Recorded replays carry this fingerprint, so its recipe (each file in name order as its name,
// a zero byte, its size, a zero byte and its bytes) must not drift.
TEST_F(ConfigHashTest, FingerprintsTheFilesInNameOrderAndChangesWithAnyEdit) {
    Write("b.json", "[]");
    Write("a.json", R"({"x":1})");
    std::string error;
    EXPECT_EQ(ConfigHash(folder, error),
              "21ccc2365886150cafd8756f1d4ef815049f239d1d149a9add56b9fb6f8f1e30");
    EXPECT_EQ(error, "");

    Write("b.json", "[ ]");
    EXPECT_NE(ConfigHash(folder, error),
              "21ccc2365886150cafd8756f1d4ef815049f239d1d149a9add56b9fb6f8f1e30");

    EXPECT_EQ(ConfigHash(folder / "missing", error), "");
    EXPECT_NE(error.find("cannot read the configuration folder"), std::string::npos) << error;
}

}  // namespace
}  // namespace vyr::test
