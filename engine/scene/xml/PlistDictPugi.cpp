/*
 * Walks the key elements of the top-level dict with pugixml, pairing each with the node that
 * follows it.
 */
#include <pugixml.hpp>

#include "engine/scene/PlistDict.h"

namespace eng {

bool readPlistDict(const std::string& xml, std::vector<PlistEntry>& out, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return fail("not valid XML");
    pugi::xml_node dict = doc.child("plist").child("dict");
    // A bare dict without the plist wrapper is accepted too.
    if (!dict) dict = doc.child("dict");
    if (!dict) return fail("no <dict> in the plist");
    // Failures return before this, leaving the caller's entries untouched.
    out.clear();
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key")) {
        pugi::xml_node v = k.next_sibling();
        if (!v) break;
        out.push_back({k.child_value(), v.name(), v.child_value()});
    }
    return true;
}

}  // namespace eng
