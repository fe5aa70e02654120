#include "engine/core/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <unistd.h>
#define PC_HAVE_FSYNC 1
#endif

namespace eng {

namespace {
uint64_t g_saved = 0;

// The bytes on the disk, not only in the system's cache, before the rename makes them count.
bool syncToDisk(std::FILE* f) {
#ifdef PC_HAVE_FSYNC
    return ::fsync(::fileno(f)) == 0 || errno == EINVAL;   // EINVAL: a file system without sync
#else
    (void)f;
    return true;
#endif
}

void syncFolder(const std::string& path) {
#ifdef PC_HAVE_FSYNC
    const std::string dir = std::filesystem::path(path).parent_path().string();
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    (void)path;
#endif
}
}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& data) {
    const std::string tmp = path + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    ok = std::fflush(f) == 0 && ok;
    ok = ok && syncToDisk(f);
    ok = std::fclose(f) == 0 && ok;
    std::error_code ec;
    if (ok) {
        std::filesystem::rename(tmp, path, ec);
        ok = !ec;
    }
    if (!ok) {
        std::filesystem::remove(tmp, ec);   // a half-written copy must not stay behind
        return false;
    }
    syncFolder(path);
    ++g_saved;
    return true;
}

uint64_t filesSaved() { return g_saved; }

}  // namespace eng
