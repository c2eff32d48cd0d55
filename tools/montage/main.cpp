// lawnkeeper_montage: lays screenshots side by side on one PNG for a reviewer.
//   lawnkeeper_montage [--columns N] [--scale S] OUT.png IN.png...
// Each picture is captioned with its file name without the extension; the default is three columns at
// half size. tools/background-montage.sh makes the sheet of the nine battle backgrounds.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/montage/montage_sheet.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: lawnkeeper_montage [--columns N] [--scale S] OUT.png IN.png...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int columns = 3;
    double scale = 0.5;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--columns" || arg == "--scale") && i + 1 < argc) {
            try {
                if (arg == "--columns")
                    columns = std::stoi(argv[++i]);
                else
                    scale = std::stod(argv[++i]);
            } catch (const std::exception&) {
                return usage();
            }
        } else {
            files.push_back(arg);
        }
    }
    if (files.size() < 2 || columns < 1 || scale <= 0.0 || scale > 4.0)
        return usage();
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    lk::tools::MontageSheet sheet(columns, scale);
    for (size_t i = 1; i < files.size(); ++i) {
        if (!sheet.add(files[i], std::filesystem::path(files[i]).stem().string())) {
            std::fprintf(stderr, "error: %s\n", sheet.error().c_str());
            return 1;
        }
    }
    const bool ok = sheet.save(files[0]);
    if (!ok)
        std::fprintf(stderr, "error: %s\n", sheet.error().c_str());
    else
        std::printf("montage written to %s\n", files[0].c_str());
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return ok ? 0 : 1;
}
