// Writes the length of every MP3 among the assets as "PATH<TAB>SECONDS" lines, read with the
// desktop's decoder, for the browser build, which has none.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/audio/SoundLength.h"
#include "engine/audio/SoundLengthFile.h"
#include "engine/core/FileUtils.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 2 || !fs::is_directory(argv[1])) {
        std::fprintf(stderr, "usage: pc_soundlengths ASSETS_DIR > sound-lengths.txt\n");
        return 2;
    }
    const fs::path root = argv[1];
    eng::FileUtils::getInstance()->setDefaultResourceRoot(root.string());
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && e.path().extension() == ".mp3")
            files.push_back(fs::relative(e.path(), root).generic_string());
    std::sort(files.begin(), files.end());
    int bad = 0;
    for (const auto& f : files) {
        const double s = eng::soundSeconds(f);
        // The browser would wait on a length out of range for ever: the table is not written.
        if (!eng::isSoundLength(s) || f.find_first_of("\t\n\r") != std::string::npos) {
            std::fprintf(stderr, "pc_soundlengths: %s: length %g s is not from 0 to %g s\n", f.c_str(), s,
                         eng::kMaxSoundSeconds);
            ++bad;
            continue;
        }
        std::printf("%s\t%.9g\n", f.c_str(), s);
    }
    return bad ? 1 : 0;
}
