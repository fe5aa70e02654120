/*
 * Turns the text of a length table into a map from path to seconds, keeping a line only when its
 * number passes the shared range check.
 */
#include "engine/audio/SoundLengthFile.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace eng {

bool isSoundLength(double seconds) { return std::isfinite(seconds) && seconds >= 0 && seconds <= kMaxSoundSeconds; }

std::map<std::string, double> parseSoundLengths(const std::string& text, std::vector<int>* refused) {
    std::map<std::string, double> m;
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // The last tab splits the line, so a path may itself hold tabs.
        const auto tab = line.rfind('\t');
        const char* num = tab == std::string::npos ? nullptr : line.c_str() + tab + 1;
        char* end = nullptr;
        const double s = num ? std::strtod(num, &end) : 0;
        // `*end` must be the terminator: "1.5s" is refused, not read as 1.5.
        if (tab == 0 || !num || end == num || *end != '\0' || !isSoundLength(s)) {
            if (refused) refused->push_back(lineNo);
            continue;
        }
        // A path listed twice keeps the later length.
        m[line.substr(0, tab)] = s;
    }
    return m;
}

}  // namespace eng
