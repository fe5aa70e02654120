// The settings file: any bytes load (defaults, and the file set aside when unreadable) and
// saving again writes a file that reads back the same.
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "FuzzUtil.h"
#include "engine/base/Log.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        eng::setLogToStderr(false);
        eng::FileUtils::getInstance()->setWritablePath(fuzzDir());
        return true;
    }();
    (void)ready;
    const std::string path = fuzzDir() + "/UserDefault.json";
    std::error_code ec;
    std::filesystem::remove(path + ".bad", ec);
    writeInput(path, data, size);
    auto* ud = eng::UserDefault::getInstance();
    const int level = ud->getIntegerForKey("Current_Download", 7);
    const std::string name = ud->getStringForKey("name", "none");
    ud->setBoolForKey("fuzzed", true);   // saves
    eng::UserDefault::destroyInstance();
    ud = eng::UserDefault::getInstance();
    if (ud->getIntegerForKey("Current_Download", 7) != level || ud->getStringForKey("name", "none") != name ||
        !ud->getBoolForKey("fuzzed", false))
        std::abort();
    eng::UserDefault::destroyInstance();
    return 0;
}
