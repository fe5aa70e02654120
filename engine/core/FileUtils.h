#pragma once
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

// What a file read or write found wrong, in words ("No space left on device", "not a regular file").
// Reads open only regular files (a FIFO or a device would block or never end) and refuse files
// over maxBytes before reading them; nothing is read past maxBytes should the file grow.
bool readFileLimited(const std::string& path, size_t maxBytes, std::string& out, std::string* why = nullptr);
// Writes the whole of data to path; false with the reason when any write or the close fails (a
// full disk shows only there).
bool writeFileChecked(const std::string& path, const std::string& data, std::string* why = nullptr);
// The folder for temporary files: TMPDIR when it names a folder, else /tmp. Never throws.
std::string tempFolder();

// A file written piece by piece (an event log, frame times): every write is checked and the first
// failure kept, so a run can say at its end that the file is incomplete.
class OutFile {
public:
    OutFile() = default;
    OutFile(const OutFile&) = delete;
    OutFile& operator=(const OutFile&) = delete;
    ~OutFile() { close(); }
    bool open(const std::string& path);
    bool isOpen() const { return f_ != nullptr; }
    void write(const std::string& text, bool flush = false);
    // Closes the file; false when any write, the flush or the close failed.
    bool close();
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }

private:
    void fail();
    std::FILE* f_ = nullptr;
    std::string path_, error_;
};

// Finds files by name: first in the search list (in order), then in the packaged-asset root.
// A name that tries to leave those folders (absolute, or containing "..") is refused with a log line.
class FileUtils {
public:
    static FileUtils* getInstance();
    void setDefaultResourceRoot(const std::string& dir);   // the packaged assets
    const std::string& getDefaultResourceRoot() const { return root_; }
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return search_; }
    void setWritablePath(const std::string& dir);   // created when missing; kept absolute
    // Ends with '/'.
    std::string getWritablePath() const;
    // "" when not found or refused. Results are cached until the search list changes.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
    // The whole file, when it is a regular file of at most kMaxContentBytes.
    bool getContents(const std::string& name, std::string& out) const;
    static constexpr size_t kMaxContentBytes = 16u << 20;
    static bool isSafeName(const std::string& name);
    void purgeCachedEntries();

private:
    std::string root_, writable_;
    std::vector<std::string> search_;
    mutable std::unordered_map<std::string, std::string> found_;   // name -> full path
};

}  // namespace eng
