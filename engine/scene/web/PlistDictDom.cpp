// The browser reads property lists with its own XML parser.
#include <emscripten.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/scene/PlistDict.h"

// clang-format off
// A JSON text: ["error"] or [[key, type, text], ...]; the caller frees it.
EM_JS(char*, pc_read_plist, (const char* xml, int len), {
    var text = UTF8ToString(xml, len);
    var out;
    var doc = new DOMParser().parseFromString(text, "application/xml");
    if (doc.getElementsByTagName("parsererror").length) {
        // An error is a lone string in the array. A list with a single entry holds an array there,
        // so the two cannot be confused.
        out = ["not valid XML"];
    } else {
        var root = doc.documentElement;
        var dict = null;
        // Accepts a plist root, using its first dict child, or a dict that is itself the root.
        if (root && root.nodeName === "plist") {
            for (var c = root.firstElementChild; c; c = c.nextElementSibling)
                if (c.nodeName === "dict") { dict = c; break; }
        } else if (root && root.nodeName === "dict") {
            dict = root;
        }
        if (!dict) {
            out = ["no <dict> in the plist"];
        } else {
            out = [];
            for (var k = dict.firstElementChild; k; k = k.nextElementSibling) {
                // The loop steps over values as well as keys; this skips the values.
                if (k.nodeName !== "key") continue;
                var v = k.nextElementSibling;
                if (!v) break;
                // The value's own text, as the first text child holds it.
                var t = "";
                // Node types 3 and 4 are text and CDATA. An element with no such child keeps the
                // empty text.
                for (var n = v.firstChild; n; n = n.nextSibling)
                    if (n.nodeType === 3 || n.nodeType === 4) { t = n.nodeValue; break; }
                var kt = "";
                for (var n2 = k.firstChild; n2; n2 = n2.nextSibling)
                    if (n2.nodeType === 3 || n2.nodeType === 4) { kt = n2.nodeValue; break; }
                out.push([kt, v.nodeName, t]);
            }
        }
    }
    var s = JSON.stringify(out);
    var size = lengthBytesUTF8(s) + 1;
    var p = _malloc(size);
    stringToUTF8(s, p, size);
    return p;
});
// clang-format on

namespace eng {

bool readPlistDict(const std::string& xml, std::vector<PlistEntry>& out, std::string* error) {
    char* raw = pc_read_plist(xml.data(), (int)xml.size());
    // With exceptions turned off, bad JSON yields a discarded value that is not an array, which
    // ends up as "not valid XML" below.
    nlohmann::json j = nlohmann::json::parse(raw, nullptr, false);
    std::free(raw);
    if (!j.is_array() || (j.size() == 1 && j[0].is_string())) {
        if (error) *error = j.is_array() ? j[0].get<std::string>() : "not valid XML";
        return false;
    }
    // Cleared only after success, so a failed read leaves the caller's entries as they were.
    out.clear();
    for (const auto& e : j)
        if (e.is_array() && e.size() == 3)
            out.push_back({e[0].get<std::string>(), e[1].get<std::string>(), e[2].get<std::string>()});
    return true;
}

}  // namespace eng
