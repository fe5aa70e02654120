#pragma once
#include <cstddef>
#include <map>
#include <string>

namespace eng {

// Bool, int and string settings in "UserDefault.json" in the writable directory. Written
// atomically (temporary file, then rename). A corrupt or unreadable file gives defaults and
// one log line.
class UserDefault {
public:
    static UserDefault* getInstance();
    static void destroyInstance();   // the next getInstance reads the file again
    bool getBoolForKey(const std::string& key, bool def = false);
    int getIntegerForKey(const std::string& key, int def = 0);
    std::string getStringForKey(const std::string& key, const std::string& def = "");
    void setBoolForKey(const std::string& key, bool v);
    void setIntegerForKey(const std::string& key, int v);
    void setStringForKey(const std::string& key, const std::string& v);
    bool flush();
    std::string filePath() const;
    // A settings file is a few keys; anything far larger is not one of ours.
    static constexpr size_t kMaxFileBytes = 1u << 20;

private:
    void load();
    bool loaded_ = false;
    std::map<std::string, std::string> values_;   // typed by prefix: b:, i:, s:
};

}  // namespace eng
