// The browser build has no MP3 decoder of its own: the lengths come from a table the desktop
// build wrote beside the packaged assets ("sound-lengths.txt": a path relative to the assets and
// its seconds on each line), so every backend agrees to the sample.
#include <map>
#include <vector>

#include "engine/audio/SoundLength.h"
#include "engine/audio/SoundLengthFile.h"
#include "engine/base/Log.h"
#include "engine/core/FileUtils.h"

namespace eng {

namespace {
const std::map<std::string, double>& table() {
    static const std::map<std::string, double> t = [] {
        std::string text;
        if (!FileUtils::getInstance()->getContents("sound-lengths.txt", text)) {
            logTagged("audio", "no sound-lengths.txt among the assets: sound lengths are 0");
            return std::map<std::string, double>();
        }
        std::vector<int> refused;
        auto m = parseSoundLengths(text, &refused);
        if (!refused.empty())
            logTagged("audio", "sound-lengths.txt: %zu lines without a length from 0 to %g s (the first: line %d); "
                      "those sounds count as 0 s", refused.size(), kMaxSoundSeconds, refused.front());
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
