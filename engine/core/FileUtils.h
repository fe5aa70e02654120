#pragma once
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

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
    void setWritablePath(const std::string& dir);   // created when missing
    // Ends with '/'.
    std::string getWritablePath() const;
    // "" when not found or refused. Results are cached until the search list changes.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
    bool getContents(const std::string& name, std::string& out) const;
    static bool isSafeName(const std::string& name);
    void purgeCachedEntries();

private:
    std::string root_, writable_;
    std::vector<std::string> search_;
    mutable std::unordered_map<std::string, std::string> found_;   // name -> full path
};

}  // namespace eng
