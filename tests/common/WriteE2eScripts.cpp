// Writes every checked-in end-to-end script again from its plan (the e2e-scripts target).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "plans/Scripts.h"

// Stops at the first script it cannot write and returns 1, leaving those already rewritten in
// place; a wrong argument count returns 2.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SCRIPTS_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    for (const act::CheckedInScript& s : act::checkedInScripts()) {
        const std::string text = act::scriptFileText(s);
        std::stringstream old;
        // A file that does not exist yet reads as empty text, so it differs from any non-empty
        // script and gets created.
        old << std::ifstream(dir / s.file).rdbuf();
        if (old.str() == text) {
            std::printf("unchanged %s\n", s.file.c_str());
            continue;
        }
        std::ofstream out(dir / s.file, std::ios::binary);
        // Flushed here because a write error surfacing only in the destructor would go unreported.
        if (!(out << text) || !out.flush()) {
            std::fprintf(stderr, "cannot write %s\n", (dir / s.file).c_str());
            return 1;
        }
        std::printf("wrote %s\n", s.file.c_str());
    }
    return 0;
}
