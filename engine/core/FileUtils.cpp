/*
 * Turns resource names into paths and reads or writes whole files. A lookup tries the search
 * folders in order and the resource root last, remembers hits in found_, and hands the path to a
 * reader with a size cap. Changing the root or the search folders empties that cache, since a
 * remembered path could otherwise hide a file that now takes precedence. Names that could climb
 * out of these folders are refused unless they are absolute and resolve inside a served folder.
 * Writing goes through OutFile, which keeps the first error until close() reports it.
 */
#include "engine/core/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace eng {

namespace {
// Whole units of 1048576 bytes, rounded down: 3500000 gives "3 MB".
std::string megabytes(size_t n) { return std::to_string(n >> 20) + " MB"; }
}  // namespace

// On failure `out` keeps its old content, because the data is gathered in a local buffer and moved
// over only at the end.
bool readFileLimited(const std::string& path, size_t maxBytes, std::string& out, std::string* why) {
    auto fail = [&](const std::string& w) {
        if (why) *why = w;
        return false;
    };
    // Non-blocking, so that a FIFO cannot hold the open; regular files read the same either way.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return fail(std::strerror(errno));
    // Closes the descriptor on every return below, including the failures.
    struct CloseFd {
        int fd;
        ~CloseFd() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return fail("not a regular file");
    if ((unsigned long long)st.st_size > maxBytes) return fail("larger than " + megabytes(maxBytes));
    // The reported size is only a first guess; the loop reads until end of file, so a file that
    // grows, or reports size 0 while having content, is still read whole.
    std::string buf((size_t)st.st_size, '\0');
    size_t got = 0;
    for (;;) {
        if (got == buf.size()) {
            if (buf.size() > maxBytes) break;   // it grew past the limit while we read
            // One byte above the limit is enough to tell "exactly full" from "too large". With a
            // limit of 100 and a 10-byte file, the full buffer grows to min(101, 4096) = 101, the
            // next read returns 0 and the result is cut back to 10 bytes.
            buf.resize(std::min(maxBytes + 1, std::max<size_t>(buf.size() * 2, 4096)));
        }
        const ssize_t n = ::read(fd, buf.data() + got, buf.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(std::strerror(errno));
        if (n == 0) break;
        got += (size_t)n;
    }
    if (got > maxBytes) return fail("larger than " + megabytes(maxBytes));
    buf.resize(got);
    out = std::move(buf);
    return true;
}

// A failed write needs no check of its own, as OutFile holds the error and close() returns false
// for it. An existing file is truncated on open, so a failure can leave it partly written.
bool writeFileChecked(const std::string& path, const std::string& data, std::string* why) {
    OutFile f;
    if (!f.open(path)) {
        if (why) *why = f.error();
        return false;
    }
    f.write(data);
    if (f.close()) return true;
    if (why) *why = f.error();
    return false;
}

std::string tempFolder() {
    // A relative or missing TMPDIR is ignored, so the result doesn't depend on the current
    // directory.
    if (const char* t = std::getenv("TMPDIR"); t && *t == '/') {
        std::error_code ec;
        if (fs::is_directory(t, ec)) return t;
    }
    return "/tmp";
}

bool OutFile::open(const std::string& path) {
    // Reopening closes the earlier file first and then clears its error; call close() beforehand
    // if that file's outcome matters.
    close();
    path_ = path;
    error_.clear();
    f_ = std::fopen(path.c_str(), "w");
    if (!f_) error_ = std::strerror(errno);
    return f_ != nullptr;
}

void OutFile::fail() {
    // The first error wins, since later ones are often just its consequences. Callers zero errno
    // beforehand so that a stale code isn't reported as the cause.
    if (error_.empty()) error_ = errno ? std::strerror(errno) : "write error";
}

void OutFile::write(const std::string& text, bool flush) {
    if (!f_) return;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), f_) != text.size()) fail();
    if (flush && std::fflush(f_) != 0) fail();
}

bool OutFile::close() {
    if (!f_) return error_.empty();
    errno = 0;
    // Buffered data may reach the disk only here, so a full disk can show up now although every
    // write() seemed to succeed.
    if (std::fflush(f_) != 0) fail();
    if (std::ferror(f_)) fail();
    if (std::fclose(f_) != 0) fail();
    f_ = nullptr;
    // Calling close() again repeats the same answer, and after a failed open() it returns false.
    return error_.empty();
}

namespace {
std::string withSlash(std::string d) {
    // Empty stays empty: adding a slash would turn "not set" into the file system root.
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
    // The trailing slash makes the prefix match end at a folder boundary, so "/data/app2/x" isn't
    // taken to be inside "/data/app".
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
    std::error_code ec;
    // Absolute: a relative folder would be looked up under the assets, like any relative name.
    fs::path abs = dir.empty() ? fs::path() : fs::absolute(dir, ec);
    writable_ = withSlash(ec ? dir : abs.lexically_normal().string());
    ec.clear();
    if (!writable_.empty()) fs::create_directories(writable_, ec);
    if (ec) logTagged("engine", "cannot create the writable directory %s: %s", writable_.c_str(), ec.message().c_str());
}

std::string FileUtils::getWritablePath() const {
    if (!writable_.empty()) return writable_;
    // Nothing chosen: a per-user data folder, never the current directory.
    std::string base;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) base = x;
    else if (const char* h = std::getenv("HOME"); h && *h) base = std::string(h) + "/.local/share";
    else base = tempFolder();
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
    // Checks whole components, so "a/../b" is refused but "a..b" passes. Using <= lets a name
    // ending in a separator finish with an empty component.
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
    // Only hits are cached: a file that appears after a miss is found on the next call.
    auto it = found_.find(name);
    if (it != found_.end()) return it->second;
    std::vector<std::string> dirs;
    // Relative search folders hang below the root. With root "/res/" and search folder "hd/",
    // "a.png" is tried as "/res/hd/a.png", then "/res/a.png".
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

// False covers both a name that wasn't found and a file that couldn't be read or was too large;
// the reason isn't passed on.
bool FileUtils::getContents(const std::string& name, std::string& out) const {
    std::string p = fullPathForFilename(name);
    if (p.empty()) return false;
    return readFileLimited(p, kMaxContentBytes, out);
}

void FileUtils::purgeCachedEntries() {
    found_.clear();
}

}  // namespace eng
