/*
 * Finds how long a sound file lasts by scanning it with mpg123, and remembers the answer under the
 * resolved path. A length of 0 means that it could not be found.
 */
#include "engine/audio/SoundLength.h"

#include <mpg123.h>

#include <map>

#include "engine/base/Log.h"
#include "engine/core/FileUtils.h"

namespace eng {

namespace {
double readSeconds(const std::string& path) {
    // The library is initialised once, on the first call, and the outcome is kept: after a failure
    // every later read gives 0.
    static const bool ready = mpg123_init() == MPG123_OK;
    if (!ready) return 0;
    int err = MPG123_OK;
    mpg123_handle* h = mpg123_new(nullptr, &err);
    if (!h) return 0;
    mpg123_param(h, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    double seconds = 0;
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_open(h, path.c_str()) == MPG123_OK) {
        // A full scan: the length is exact with or without an Info frame.
        if (mpg123_scan(h) == MPG123_OK && mpg123_getformat(h, &rate, &channels, &encoding) == MPG123_OK &&
            rate > 0) {
            // Counts samples per channel, so 88200 at 44100 Hz is 2 seconds whether mono or
            // stereo. Errors come back negative.
            const off_t samples = mpg123_length(h);
            if (samples > 0) seconds = double(samples) / rate;
        }
        mpg123_close(h);
    }
    mpg123_delete(h);
    return seconds;
}
}  // namespace

double soundSeconds(const std::string& file) {
    static std::map<std::string, double> known;
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) return 0;
    auto it = known.find(path);
    if (it != known.end()) return it->second;
    const double s = readSeconds(path);
    if (s <= 0) logTagged("audio", "cannot tell the length of %s", file.c_str());
    // Failures are stored too, so an unreadable file is scanned and logged only once.
    known[path] = s;
    return s;
}

}  // namespace eng
