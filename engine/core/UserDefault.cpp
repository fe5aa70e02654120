/*
 * Keeps settings in a map of strings whose two-character prefix tells the type, and mirrors the
 * map to a JSON file. getInstance creates the object and loads the file the first time; after that
 * the getters read the map alone. Each setter changes the map and rewrites the whole file through
 * flush. Asking for a key under another type than it was stored with gives the caller's default.
 */
#include "engine/core/UserDefault.h"

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/FileUtils.h"

namespace eng {

namespace {
UserDefault* g_inst = nullptr;
}

UserDefault* UserDefault::getInstance() {
    if (!g_inst) g_inst = new UserDefault();
    g_inst->load();
    return g_inst;
}

// Pointers from earlier getInstance calls dangle after this, so callers must fetch the instance
// again.
void UserDefault::destroyInstance() {
    delete g_inst;
    g_inst = nullptr;
}

std::string UserDefault::filePath() const { return FileUtils::getInstance()->getWritablePath() + "UserDefault.json"; }

void UserDefault::load() {
    if (loaded_) return;
    // Set before reading, so a file that fails is set aside and logged once, not again at every
    // getInstance.
    loaded_ = true;
    values_.clear();
    std::string path = filePath();
    std::error_code ec;
    // No file is the normal first run and logs nothing. The link itself is examined, so a link to
    // a missing target doesn't count as absent and goes on to the read.
    if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found) return;
    // Kept aside rather than overwritten by the next change, so it can still be looked at.
    auto setAside = [&](const std::string& why) {
        std::error_code rec;
        std::filesystem::rename(path, path + ".bad", rec);
        logTagged("engine", "settings file %s is unreadable (%s); using defaults%s", path.c_str(), why.c_str(),
                  rec ? "" : " (kept as .bad)");
    };
    // Only a regular file of a sane size: a FIFO would block the game, /dev/zero never end.
    std::string text, why;
    if (!readFileLimited(path, kMaxFileBytes, text, &why)) {
        setAside(why);
        return;
    }
    // With exceptions turned off, bad JSON comes back as a discarded value. The root must also be
    // an object, because the loop below needs keys.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        setAside("not a settings file");
        return;
    }
    std::string unread;   // keys whose values the store cannot hold
    for (auto it = j.begin(); it != j.end(); ++it) {
        const auto& v = it.value();
        if (v.is_boolean()) {
            values_[it.key()] = std::string("b:") + (v.get<bool>() ? "1" : "0");
        } else if (v.is_number_integer() && !v.is_number_unsigned() && v.get<long long>() >= INT_MIN &&
                   v.get<long long>() <= INT_MAX) {
            values_[it.key()] = "i:" + std::to_string(v.get<long long>());
        } else if (v.is_number_unsigned() && v.get<unsigned long long>() <= (unsigned long long)INT_MAX) {
            values_[it.key()] = "i:" + std::to_string(v.get<unsigned long long>());
        } else if (v.is_string()) {
            values_[it.key()] = "s:" + v.get<std::string>();
        } else {
            unread += (unread.empty() ? "" : ", ") + it.key();
        }
    }
    if (!unread.empty()) {
        // The next save drops them: keep the file as it was, so nothing is lost unseen.
        std::filesystem::copy_file(path, path + ".bad", std::filesystem::copy_options::overwrite_existing, ec);
        logTagged("engine", "settings file %s holds values the game cannot read (%s); they are left out%s",
                  path.c_str(), unread.c_str(), ec ? "" : " (file kept as .bad)");
    }
}

bool UserDefault::getBoolForKey(const std::string& key, bool def) {
    auto it = values_.find(key);
    // rfind with position 0 can match at the start alone, which makes it a prefix test.
    if (it == values_.end() || it->second.rfind("b:", 0) != 0) return def;
    return it->second == "b:1";
}

int UserDefault::getIntegerForKey(const std::string& key, int def) {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.rfind("i:", 0) != 0) return def;
    try {
        return (int)std::stoll(it->second.substr(2));
    } catch (...) {
        return def;
    }
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& def) {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.rfind("s:", 0) != 0) return def;
    // Only the first two characters are cut, so a text that itself looks like a prefix survives:
    // "b:1" is held as "s:b:1" and comes back whole.
    return it->second.substr(2);
}

// Every change is written at once: a game closed from the task list keeps what was set.
void UserDefault::setBoolForKey(const std::string& key, bool v) {
    values_[key] = v ? "b:1" : "b:0";
    flush();
}
void UserDefault::setIntegerForKey(const std::string& key, int v) {
    values_[key] = "i:" + std::to_string(v);
    flush();
}
void UserDefault::setStringForKey(const std::string& key, const std::string& v) {
    values_[key] = "s:" + v;
    flush();
}

bool UserDefault::flush() {
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values_) {
        // Values go back to real JSON types, so that load sorts them into the same prefixes next
        // time.
        if (v.rfind("b:", 0) == 0) j[k] = v == "b:1";
        else if (v.rfind("i:", 0) == 0) j[k] = std::stoll(v.substr(2));
        else j[k] = v.substr(2);
    }
    const std::string path = filePath();
    // If the write fails, the change stays in values_, and the next flush that succeeds saves it
    // too.
    if (!writeFileAtomically(path, j.dump(2) + "\n")) {
        logTagged("engine", "cannot write settings file %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace eng
