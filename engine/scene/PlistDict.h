#pragma once
// The top-level <dict> of a property list as (key, value element name, value text) entries, in
// file order. The desktop reads it with pugixml, the browser with its own XML parser.
#include <string>
#include <vector>

namespace eng {

struct PlistEntry {
    std::string key;
    std::string type;   // the value's element name: real, integer, string, true, false, array...
    std::string text;   // the value's text ("" for elements without one)
};

// False with a reason ("not valid XML", "no <dict> in the plist") when there is no such dict.
bool readPlistDict(const std::string& xml, std::vector<PlistEntry>& out, std::string* error);

}  // namespace eng
