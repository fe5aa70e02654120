#include "engine/core/FileUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace eng {

namespace {
std::string withSlash(std::string d) {
    if (!d.empty() && d.back() != '/') d += '/';
    return d;
}

bool isRegularFile(const std::string& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Whether `path` (absolute) lies inside `dir`, after resolving "." and "..".
bool isInside(const std::string& path, const std::string& dir) {
    if (dir.empty()) return false;
    std::error_code ec;
    fs::path p = fs::weakly_canonical(path, ec);
    if (ec) return false;
    fs::path d = fs::weakly_canonical(dir, ec);
    if (ec) return false;
    auto ps = p.string(), ds = withSlash(d.string());
    return ps.compare(0, ds.size(), ds) == 0;
}
}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils inst;
    return &inst;
}

void FileUtils::setDefaultResourceRoot(const std::string& dir) {
    root_ = withSlash(dir);
    purgeCachedEntries();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    search_.clear();
    for (auto& p : paths) search_.push_back(withSlash(p));
    purgeCachedEntries();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string p = withSlash(path);
    if (front) search_.insert(search_.begin(), p);
    else search_.push_back(p);
    purgeCachedEntries();
}

void FileUtils::setWritablePath(const std::string& dir) {
    writable_ = withSlash(dir);
    std::error_code ec;
    if (!writable_.empty()) fs::create_directories(writable_, ec);
    if (ec) logTagged("engine", "cannot create the writable directory %s: %s", writable_.c_str(), ec.message().c_str());
}

std::string FileUtils::getWritablePath() const {
    if (!writable_.empty()) return writable_;
    // Nothing chosen: a per-user data folder, never the current directory.
    std::string base;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) base = x;
    else if (const char* h = std::getenv("HOME"); h && *h) base = std::string(h) + "/.local/share";
    else base = fs::temp_directory_path().string();
    std::string dir = withSlash(base) + "puppycare/";
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

bool FileUtils::isSafeName(const std::string& name) {
    if (name.empty()) return false;
    if (name[0] == '/' || name[0] == '\\') return false;
    if (name.size() >= 2 && name[1] == ':') return false;   // drive letters
    if (name.find('\0') != std::string::npos) return false;
    // No ".." component, with either separator.
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    auto it = found_.find(name);
    if (it != found_.end()) return it->second;
    std::vector<std::string> dirs;
    for (auto& s : search_) dirs.push_back(s.empty() || s[0] == '/' ? s : root_ + s);
    dirs.push_back(root_);
    if (!isSafeName(name)) {
        // An absolute path is fine only when it points inside a folder we serve from.
        bool ok = name[0] == '/' && name.find("/../") == std::string::npos && isRegularFile(name);
        if (ok) {
            ok = false;
            for (auto& d : dirs) ok = ok || isInside(name, d);
            ok = ok || isInside(name, writable_);
        }
        if (!ok) {
            if (firstReport("refused", name)) logTagged("engine", "refused file name: %s", name.c_str());
            return "";
        }
        found_[name] = name;
        return name;
    }
    for (auto& d : dirs) {
        if (d.empty()) continue;
        std::string p = d + name;
        if (isRegularFile(p)) {
            found_[name] = p;
            return p;
        }
    }
    return "";
}

bool FileUtils::getContents(const std::string& name, std::string& out) const {
    std::string p = fullPathForFilename(name);
    if (p.empty()) return false;
    std::ifstream f(p, std::ios::binary);
    if (!f) return false;
    std::ostringstream ss;
    ss << f.rdbuf();
    out = ss.str();
    return true;
}

void FileUtils::purgeCachedEntries() {
    found_.clear();
}

}  // namespace eng
