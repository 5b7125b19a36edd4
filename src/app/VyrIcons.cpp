// vyr-icons: draws the game's icon into OUTDIR at the sizes of the desktop's icon theme, as
// "<size>.png", for the install step. Run by the build.
#include <filesystem>
#include <iostream>
#include <string>

#include "art/AppIconArt.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vyr-icons OUTDIR\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string file = (folder / (std::to_string(size) + ".png")).string();
        if (!vyr::DrawAppIcon(size)->SavePng(file)) {
            std::cerr << "vyr-icons: cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
