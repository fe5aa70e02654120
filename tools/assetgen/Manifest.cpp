/*
 * Turns the manifest's JSON text into a flat list of entries, checking each before it is kept. The
 * four sections are walked in a fixed order, whatever their order in the text, and a missing one
 * is skipped. Each name passes the file name check before its extension decides the kind, and only
 * images have their size read. The first problem ends the reading with its message, so the list
 * may then hold the entries before it.
 */
#include "Manifest.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace gen {

using nlohmann::json;

// Only the last dot counts: "a.b.JPEG" gives "jpg", and "a." gives "".
std::string lowerExt(const std::string& name) {
    auto dot = name.rfind('.');
    if (dot == std::string::npos) return "";
    std::string e = name.substr(dot + 1);
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // above 127 can be.
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return std::tolower(c); });
    if (e == "jpeg") e = "jpg";
    return e;
}

bool safeName(const std::string& n) {
    if (n.empty() || n == "." || n == "..") return false;
    if (n.find('/') != std::string::npos || n.find('\\') != std::string::npos) return false;
    if (n.find('\0') != std::string::npos) return false;
    // Searching back from position 0 tests the start alone, so "..a.png" is refused but "a..png"
    // passes.
    return n.rfind("..", 0) != 0;
}

std::string readManifest(const std::string& text, std::vector<ManifestItem>& out) {
    out.clear();
    // With exceptions off, a syntax error comes back as a discarded value.
    json manifest = json::parse(text, nullptr, false);
    if (manifest.is_discarded()) return "not valid JSON";
    if (!manifest.is_object()) return "not a JSON object";
    std::set<std::string> names;
    for (const char* section : {"images", "sounds", "particles", "fonts"}) {
        if (!manifest.contains(section)) continue;
        if (!manifest[section].is_array()) return std::string("\"") + section + "\" is not a list";
        for (const auto& j : manifest[section]) {
            ManifestItem t;
            t.section = section;
            if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
                return std::string("an entry of \"") + section + "\" has no name: " +
                       j.dump(-1, ' ', false, json::error_handler_t::replace);
            t.entry.name = j["name"].get<std::string>();
            if (!safeName(t.entry.name)) return "refusing the file name \"" + t.entry.name + "\"";
            t.entry.kind = lowerExt(t.entry.name);
            if (t.section == "images") {
                if (t.entry.kind != "png" && t.entry.kind != "jpg") return t.entry.name + " is not a .png or .jpg";
                // A size that is not a whole number is the manifest's mistake, not a crash.
                auto whole = [&](const char* k) -> int {
                    const auto it = j.find(k);
                    // A missing size gives 0; a bad one, such as 12.5 or 20000, gives -1, refused
                    // below. The range is checked as long long before narrowing to int.
                    return it != j.end() && it->is_number_integer() && it->get<long long>() >= 0 &&
                                   it->get<long long>() <= 16384
                               ? it->get<int>()
                               : (it == j.end() ? 0 : -1);
                };
                t.entry.w = whole("w");
                t.entry.h = whole("h");
                if (t.entry.w < 0 || t.entry.h < 0) return t.entry.name + ": w and h must be whole numbers 0..16384";
            }
            t.entry.extra = j;
            // The set spans all sections, so an image and a sound cannot share a name; case
            // counts.
            if (!names.insert(t.entry.name).second) return t.entry.name + " is listed twice";
            out.push_back(std::move(t));
        }
    }
    return "";
}

}  // namespace gen
