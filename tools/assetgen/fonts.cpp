// Fonts: byte copies of freely licensed bold fonts that Debian ships, each with its licence
// text beside it as "<font name>.LICENSE.txt".
#include "Gen.h"

#include <cstdio>
#include <fstream>
#include <map>

namespace gen {
namespace {

struct FontSource {
    const char* font;
    const char* licence;
};

const std::map<std::string, FontSource>& fontSources() {
    static const std::map<std::string, FontSource> m = {
        {"Courier Prime Sans Bold.ttf",
         {"/usr/share/fonts/truetype/liberation/LiberationMono-Bold.ttf",   // fonts-liberation
          "/usr/share/doc/fonts-liberation/copyright"}},
        {"Con_txt.ttf",
         {"/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",       // fonts-dejavu-core
          "/usr/share/doc/fonts-dejavu-core/copyright"}},
    };
    return m;
}

bool copyFile(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "assetgen: cannot read %s (install fonts-liberation and "
                             "fonts-dejavu-core, see scripts/deps.sh)\n", from.c_str());
        return false;
    }
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
    out.flush();
    if (!out) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", to.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool generateFont(const AssetEntry& e, const std::string& outPath) {
    auto it = fontSources().find(e.name);
    // Any other name gets the first font: a label must always find a face.
    const FontSource& src = it != fontSources().end() ? it->second : fontSources().begin()->second;
    if (it == fontSources().end())
        std::fprintf(stderr, "assetgen: no font source for %s, using %s\n", e.name.c_str(), src.font);
    if (!copyFile(src.font, outPath)) return false;
    std::string base = outPath;
    size_t dot = base.rfind('.'), slash = base.rfind('/');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) base.resize(dot);
    return copyFile(src.licence, base + ".LICENSE.txt");
}

}  // namespace gen
