// The browser build has no MP3 decoder of its own: the lengths come from a table the desktop
// build wrote beside the packaged assets ("sound-lengths.txt": a path relative to the assets and
// its seconds on each line), so every backend agrees to the sample.
#include <fstream>
#include <map>
#include <sstream>

#include "engine/audio/SoundLength.h"
#include "engine/base/Log.h"
#include "engine/core/FileUtils.h"

namespace eng {

namespace {
const std::map<std::string, double>& table() {
    static const std::map<std::string, double> t = [] {
        std::map<std::string, double> m;
        const std::string path = FileUtils::getInstance()->fullPathForFilename("sound-lengths.txt");
        std::ifstream in(path);
        if (!in) logTagged("audio", "no sound-lengths.txt among the assets: sound lengths are 0");
        std::string line;
        while (std::getline(in, line)) {
            const auto tab = line.rfind('\t');
            if (tab == std::string::npos) continue;
            m[line.substr(0, tab)] = std::strtod(line.c_str() + tab + 1, nullptr);
        }
        return m;
    }();
    return t;
}
}  // namespace

double soundSeconds(const std::string& file) {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) return 0;
    // The table is keyed by the path below the asset root.
    const std::string root = FileUtils::getInstance()->fullPathForFilename("sound-lengths.txt");
    const std::string base = root.substr(0, root.size() - std::string("sound-lengths.txt").size());
    const std::string rel = path.compare(0, base.size(), base) == 0 ? path.substr(base.size()) : path;
    auto it = table().find(rel);
    if (it != table().end()) return it->second;
    logTagged("audio", "cannot tell the length of %s", file.c_str());
    return 0;
}

}  // namespace eng
