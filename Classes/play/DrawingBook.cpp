/*
 * Turns a Drawing into JSON text and back, and stores it as files in the writable folder: one page
 * in progress and a numbered gallery. Writing goes from saveCurrent or keep through save and
 * toJson to an atomic write; reading goes through load, which limits the size, to fromJson, which
 * checks each value before using it. No state is held between calls: the gallery's order and its
 * next number are worked out from the file names each time, so the pattern in keptNumber decides
 * what belongs to it.
 */
#include "play/DrawingBook.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace book {

namespace {
// A point's coordinate in the file: hundredths, within a generous frame round the canvas.
constexpr long long kLimit = 1000000;

// "Drawing_<n>.json": its n, or 0 for any other name.
int keptNumber(const std::string& name) {
    // At most nine digits, so stoi cannot overflow an int, and no leading zero, so a number has
    // just one name. The whole name must match: "Drawing_Page.json" and "Drawing_7.json.bad" both
    // give 0.
    static const std::regex kName("Drawing_([1-9][0-9]{0,8})\\.json");
    std::smatch m;
    return std::regex_match(name, m, kName) ? std::stoi(m[1].str()) : 0;
}
}  // namespace

eng::Vec2 snap(const eng::Vec2& p) {
    // The same division as in fromJson, so the floats agree: 12.346 becomes 1235 / 100 here, is
    // written as 1235 and read back as 1235 / 100.
    return {std::round(p.x * 100) / 100, std::round(p.y * 100) / 100};
}

std::string toJson(const Drawing& d) {
    json strokes = json::array();
    for (const PaintStroke& s : d.strokes) {
        json pts = json::array();
        for (const eng::Vec2& p : s.points) {
            pts.push_back(std::llround(p.x * 100));
            pts.push_back(std::llround(p.y * 100));
        }
        strokes.push_back({{"pencil", s.pencil}, {"points", std::move(pts)}});
    }
    json j = {{"page", d.page}, {"strokes", std::move(strokes)}};
    if (!d.from.empty()) j["from"] = d.from;
    return j.dump();
}

bool fromJson(const std::string& text, Drawing& out, std::string& why) {
    // With exceptions turned off, broken text comes back as a discarded value instead of throwing.
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        why = "not a drawing";
        return false;
    }
    Drawing d;
    const auto page = j.find("page");
    if (page != j.end() && page->is_number_integer() && *page >= 1 && *page <= 10) d.page = page->get<int>();
    const auto from = j.find("from");
    // keep() deletes the file named here, so only a gallery name is accepted; with anything else
    // the page counts as a new one.
    if (from != j.end() && from->is_string() && keptNumber(from->get<std::string>())) d.from = from->get<std::string>();
    const auto strokes = j.find("strokes");
    if (strokes == j.end() || !strokes->is_array()) {
        why = "no strokes";
        return false;
    }
    size_t total = 0;
    for (const json& s : *strokes) {
        if (!s.is_object()) continue;
        const auto pencil = s.find("pencil"), points = s.find("points");
        if (pencil == s.end() || !pencil->is_number_integer() || *pencil < 1 || *pencil > 75) continue;
        if (points == s.end() || !points->is_array() || points->size() % 2) continue;
        // Checked before the stroke is copied; the break drops this stroke and those after it,
        // while the earlier ones stay.
        if (total + points->size() / 2 > kMaxPoints) {
            eng::log("A drawing holds more than %zu points: the rest is left out", kMaxPoints);
            break;
        }
        PaintStroke st;
        st.pencil = pencil->get<int>();
        bool ok = true;
        for (size_t i = 0; ok && i < points->size(); i += 2) {
            const json &x = (*points)[i], &y = (*points)[i + 1];
            // The type tests come first because get would throw on a string. One bad coordinate
            // drops its whole stroke, not the drawing.
            ok = x.is_number_integer() && y.is_number_integer() && std::llabs(x.get<long long>()) <= kLimit &&
                 std::llabs(y.get<long long>()) <= kLimit;
            if (ok) st.points.push_back({(float)x.get<long long>() / 100, (float)y.get<long long>() / 100});
        }
        if (!ok || st.points.empty()) continue;
        total += st.points.size();
        d.strokes.push_back(std::move(st));
    }
    // Reached only on success, so a failed read leaves the caller's drawing as it was.
    out = std::move(d);
    return true;
}

std::string pathOf(const std::string& name) { return eng::FileUtils::getInstance()->getWritablePath() + name; }

bool load(const std::string& name, Drawing& out) {
    const std::string path = pathOf(name);
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) return false;
    // Only a regular file of a size the most points can take: a FIFO would block, a huge file
    // cost its size in memory.
    std::string text, why;
    // A point within kLimit takes at most 18 characters ("-1000000,-1000000,"); 32 leaves room for
    // the strokes' keys.
    if (eng::readFileLimited(path, kMaxPoints * 32, text, &why) && fromJson(text, out, why)) return true;
    fs::rename(path, path + ".bad", ec);
    eng::logTagged("game", "The drawing %s cannot be read (%s)%s", name.c_str(), why.c_str(), ec ? "" : "; kept as .bad");
    return false;
}

bool save(const std::string& name, const Drawing& d) {
    if (eng::writeFileAtomically(pathOf(name), toJson(d))) return true;
    eng::logTagged("game", "The drawing %s cannot be saved", name.c_str());
    return false;
}

bool loadCurrent(Drawing& out) { return load(kCurrentFile, out); }
bool saveCurrent(const Drawing& d) { return save(kCurrentFile, d); }

std::vector<std::string> keptNewestFirst() {
    std::vector<std::pair<int, std::string>> found;
    std::error_code ec;
    for (fs::directory_iterator it(eng::FileUtils::getInstance()->getWritablePath(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (const int n = keptNumber(name); n && it->is_regular_file(ec)) found.emplace_back(n, name);
    }
    // By number, not by text, which would put Drawing_9 ahead of Drawing_10.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> names;
    for (auto& [n, name] : found) names.push_back(std::move(name));
    return names;
}

std::string keep(const Drawing& d) {
    const std::vector<std::string> kept = keptNewestFirst();
    // One above the highest, not the count: with 3 and 7 kept, the next is 8.
    const int n = kept.empty() ? 1 : keptNumber(kept.front()) + 1;
    const std::string name = "Drawing_" + std::to_string(n) + ".json";
    Drawing copy = d;
    copy.from.clear();
    if (!save(name, copy)) return "";
    // If the drawing came from 8, that file has gone and 7 is now the highest, the new copy is 8
    // again; removing "from" would then delete it.
    if (!d.from.empty() && d.from != name) {
        std::error_code ec;
        fs::remove(pathOf(d.from), ec);
    }
    eng::log("Drawing kept: %s", name.c_str());
    return name;
}

}  // namespace book
