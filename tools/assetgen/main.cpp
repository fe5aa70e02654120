// assetgen: draws every image and writes every sound, particle file and font the game loads,
// as listed in the manifest. Incremental: a file is rewritten only when its manifest entry or
// the generator itself changed, so an unchanged build writes nothing.
#include <CLI/CLI.hpp>
#include <cairo.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <malloc.h>
#include <png.h>

#include "Gen.h"
#include "Manifest.h"
#include "cairo_util.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Bump when the output format of main.cpp changes; art changes are caught by the binary hash.
constexpr const char* kGeneratorVersion = "assetgen-1";

uint64_t fnv64(const void* data, size_t n, uint64_t h = 1469598103934665603ull) {
    const unsigned char* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

std::string hex64(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// Any change to the generator's code (ours or another module's) changes its binary, which
// must regenerate everything; an identical binary regenerates nothing.
std::string selfHash() {
    std::ifstream in("/proc/self/exe", std::ios::binary);
    if (!in) return "no-self";
    std::vector<char> buf(1 << 16);
    uint64_t h = 1469598103934665603ull;
    while (in) {
        in.read(buf.data(), buf.size());
        h = fnv64(buf.data(), static_cast<size_t>(in.gcount()), h);
    }
    return hex64(h);
}

struct Task {
    gen::AssetEntry entry;
    std::string section;  // images, sounds, particles, fonts
    std::string hash;
    bool run = false;
    bool ok = false;
    std::string error;
    std::vector<std::string> textures;
};

bool writeFileAtomic(const fs::path& path, const std::string& bytes) {
    fs::path tmp = path;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(tmp, path, ec);
    return !ec;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return {};
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool writeJpeg(cairo_surface_t* s, const std::string& path) {
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char* px = cairo_image_surface_get_data(s);
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(px + y * stride);
        for (int x = 0; x < w; ++x) {
            uint32_t v = row[x];
            unsigned a = v >> 24, r = (v >> 16) & 255, g = (v >> 8) & 255, b = v & 255;
            // Premultiplied over white: JPEG has no alpha.
            unsigned char* o = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            o[0] = static_cast<unsigned char>(r + (255 - a));
            o[1] = static_cast<unsigned char>(g + (255 - a));
            o[2] = static_cast<unsigned char>(b + (255 - a));
        }
    }
    return stbi_write_jpg(path.c_str(), w, h, 3, rgb.data(), 90) != 0;
}

// The canvas part of a background with bleed: "canvas": [w, h] in its entry, centred in the
// image. False (with the reason) when the entry gives one that cannot be.
bool canvasOf(const gen::AssetEntry& e, int& cw, int& ch, std::string& error) {
    cw = e.w, ch = e.h;
    const auto it = e.extra.find("canvas");
    if (it == e.extra.end()) return true;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number_integer() || !(*it)[1].is_number_integer()) {
        error = "canvas must be [w, h]";
        return false;
    }
    cw = (*it)[0].get<int>(), ch = (*it)[1].get<int>();
    if (cw <= 0 || ch <= 0 || cw > e.w || ch > e.h || (e.w - cw) % 2 || (e.h - ch) % 2) {
        error = "canvas must fit the image with an even bleed on each axis";
        return false;
    }
    return true;
}

// Continues a background past its canvas, so that a window of another shape sees more of the
// same picture rather than its edge: the colours along the canvas's edge run on, softened, so
// walls, floors, sky and grass go on and no drawn object is seen twice. Right at the canvas the
// picture turns into that as its own mirror image, so tiles, boards and grass show no seam. Rows
// are continued sideways first, then columns up and down over the whole width (the corners).
void continuePastCanvas(cairo_surface_t* full, cairo_surface_t* art) {
    const int W = cairo_image_surface_get_width(full), H = cairo_image_surface_get_height(full);
    const int cw = cairo_image_surface_get_width(art), ch = cairo_image_surface_get_height(art);
    const int bx = (W - cw) / 2, by = (H - ch) / 2;
    cairo_surface_flush(full);
    cairo_surface_flush(art);
    uint32_t* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(full));
    const int stride = cairo_image_surface_get_stride(full) / 4;
    const uint32_t* src = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(art));
    const int sstride = cairo_image_surface_get_stride(art) / 4;
    for (int y = 0; y < ch; ++y)
        std::copy(src + static_cast<size_t>(y) * sstride, src + static_cast<size_t>(y) * sstride + cw,
                  px + static_cast<size_t>(y + by) * stride + bx);
    constexpr double kMirrorFull = 2, kMirrorGone = 28;   // distance from the canvas's edge
    // The far colour of a place along the edge: the mean of the kStrip pixels at the edge, then
    // the median of those kAlong either side, channel by channel. The median keeps the step from
    // wall to floor where it is and drops what is narrower than kAlong, so a sink or a cloud cut
    // by the edge does not run on as a streak.
    constexpr int kStrip = 24, kAlong = 100, kSmooth = 6;
    auto channel = [](uint32_t v, int k) { return static_cast<int>((v >> (8 * k)) & 255); };
    auto pack = [](const double c[4]) {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) v |= static_cast<uint32_t>(std::clamp(std::lround(c[k]), 0L, 255L)) << (8 * k);
        return v;
    };
    // One edge, `n` pixels along it: `at(i, j)` is pixel i along the edge at depth j into the
    // picture (j = 0 on the edge), `out(i, d)` the pixel d outside it.
    auto extend = [&](int n, int bleed, auto at, auto out) {
        if (bleed <= 0) return;
        std::vector<int> strip(static_cast<size_t>(n) * 4);
        for (int i = 0; i < n; ++i)
            for (int k = 0; k < 4; ++k) {
                int m = 0;
                for (int j = 0; j < kStrip; ++j) m += channel(at(i, j), k);
                strip[i * 4 + k] = (m + kStrip / 2) / kStrip;
            }
        std::vector<int> hist(4 * 256, 0);
        int count = 0;
        auto take = [&](int i, int sign) {
            if (i < 0 || i >= n) return;
            for (int k = 0; k < 4; ++k) hist[k * 256 + strip[i * 4 + k]] += sign;
            count += sign;
        };
        std::vector<double> sum((static_cast<size_t>(n) + 1) * 4, 0.0);
        for (int i = 0; i < kAlong; ++i) take(i, 1);
        for (int i = 0; i < n; ++i) {
            take(i + kAlong, 1);
            take(i - kAlong - 1, -1);
            for (int k = 0; k < 4; ++k) {
                int seen = 0, v = 0;
                while (v < 255 && (seen += hist[k * 256 + v]) * 2 < count) ++v;
                sum[(i + 1) * 4 + k] = sum[i * 4 + k] + v;
            }
        }
        // The median's steps softened a little along the edge.
        std::vector<double> far(static_cast<size_t>(n) * 4);
        for (int i = 0; i < n; ++i) {
            const int lo = std::max(0, i - kSmooth), hi = std::min(n, i + kSmooth + 1);
            for (int k = 0; k < 4; ++k) far[i * 4 + k] = (sum[hi * 4 + k] - sum[lo * 4 + k]) / (hi - lo);
        }
        for (int d = 1; d <= bleed; ++d) {
            const double t = std::clamp((d - kMirrorFull) / (kMirrorGone - kMirrorFull), 0.0, 1.0);
            const double fade = t * t * (3 - 2 * t);
            for (int i = 0; i < n; ++i) {
                double c[4];
                const uint32_t m = at(i, d - 1);
                for (int k = 0; k < 4; ++k) c[k] = channel(m, k) * (1 - fade) + far[i * 4 + k] * fade;
                out(i, d) = pack(c);
            }
        }
    };
    auto P = [&](int x, int y) -> uint32_t& { return px[static_cast<size_t>(y) * stride + x]; };
    // Sideways, over the canvas's rows; the mirror reads no deeper than the canvas is wide.
    const int mx = std::min(cw, static_cast<int>(kMirrorGone) + kStrip), my = std::min(ch, static_cast<int>(kMirrorGone) + kStrip);
    extend(ch, bx, [&](int i, int j) { return P(bx + std::min(j, mx - 1), by + i); },
           [&](int i, int d) -> uint32_t& { return P(bx - d, by + i); });
    extend(ch, bx, [&](int i, int j) { return P(bx + cw - 1 - std::min(j, mx - 1), by + i); },
           [&](int i, int d) -> uint32_t& { return P(bx + cw - 1 + d, by + i); });
    // Up and down, over the whole width.
    extend(W, by, [&](int i, int j) { return P(i, by + std::min(j, my - 1)); },
           [&](int i, int d) -> uint32_t& { return P(i, by - d); });
    extend(W, by, [&](int i, int j) { return P(i, by + ch - 1 - std::min(j, my - 1)); },
           [&](int i, int d) -> uint32_t& { return P(i, by + ch - 1 + d); });
    cairo_surface_mark_dirty(full);
}

bool drawImage(Task& t, const fs::path& outDir) {
    const auto& full = t.entry;
    if (full.w <= 0 || full.h <= 0 || full.w > 8192 || full.h > 8192) {
        t.error = "bad size " + std::to_string(full.w) + "x" + std::to_string(full.h);
        return false;
    }
    // The art draws the canvas; a background's bleed is made from it afterwards, unless the art
    // draws that too (a room that goes on with more of itself).
    gen::AssetEntry e = full;
    if (!canvasOf(full, e.w, e.h, t.error)) return false;
    const auto bleed = full.extra.is_object() ? full.extra.find("bleed") : full.extra.end();
    const bool drawsBleed = bleed != full.extra.end() && bleed->is_string() && *bleed == "drawn";
    if (drawsBleed) e.bleedX = (full.w - e.w) / 2, e.bleedY = (full.h - e.h) / 2;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, e.w + 2 * e.bleedX, e.h + 2 * e.bleedY);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        t.error = "cannot create surface";
        cairo_surface_destroy(s);
        return false;
    }
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    cairo_translate(cr, e.bleedX, e.bleedY);
    auto drawWith = [&](auto fn) {
        cairo_save(cr);
        bool done = fn();
        cairo_restore(cr);
        cairo_new_path(cr);
        return done;
    };
    bool drawn = drawWith([&] { return gen::drawDogArt(cr, e); }) ||
                 drawWith([&] { return gen::drawTeethArt(cr, e); }) ||
                 drawWith([&] { return gen::drawMenuArt(cr, e); }) ||
                 drawWith([&] { return gen::drawDialogArt(cr, e); });
    if (!drawn) {
        // Clear whatever a module may have left before it declined.
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_restore(cr);
        drawWith([&] {
            gen::drawGenericArt(cr, e);
            return true;
        });
    }
    bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    if (!ok) t.error = cairo_status_to_string(cairo_status(cr));
    cairo_destroy(cr);
    cairo_surface_flush(s);
    if (ok && !drawsBleed && (e.w != full.w || e.h != full.h)) {
        cairo_surface_t* bled = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, full.w, full.h);
        ok = cairo_surface_status(bled) == CAIRO_STATUS_SUCCESS;
        if (ok) continuePastCanvas(bled, s);
        else t.error = "cannot create surface";
        cairo_surface_destroy(s);
        s = bled;
    }
    fs::path path = outDir / e.name;
    fs::path tmp = path;
    tmp += ".tmp";
    if (ok) {
        if (e.kind == "jpg") {
            ok = writeJpeg(s, tmp.string());
        } else {
            ok = cairo_surface_write_to_png(s, tmp.c_str()) == CAIRO_STATUS_SUCCESS;
        }
        if (!ok) t.error = "cannot write " + tmp.string();
    }
    cairo_surface_destroy(s);
    if (ok) {
        std::error_code ec;
        fs::rename(tmp, path, ec);
        if (ec) {
            t.error = "cannot rename into " + path.string();
            ok = false;
        }
    } else {
        std::error_code ec;
        fs::remove(tmp, ec);
    }
    return ok;
}

bool runTask(Task& t, const fs::path& outDir) {
    const auto& e = t.entry;
    try {
        if (t.section == "images") return drawImage(t, outDir);
        if (t.section == "sounds") return gen::generateSound(e, (outDir / e.name).string());
        if (t.section == "particles") return gen::generateParticle(e, outDir.string(), &t.textures);
        if (t.section == "fonts") return gen::generateFont(e, (outDir / e.name).string());
    } catch (const std::exception& ex) {
        t.error = ex.what();
        return false;
    }
    t.error = "unknown section";
    return false;
}

// A grid of every image with its name underneath, for a person to look over. Drawn and
// written a band of cells at a time so the whole sheet never sits in memory.
bool writeContactSheet(const std::vector<Task>& tasks, const fs::path& outDir) {
    std::vector<const Task*> imgs;
    for (const auto& t : tasks)
        if (t.section == "images") imgs.push_back(&t);
    if (imgs.empty()) return true;
    const int cellW = 80, cellH = 96, picH = 80, cols = 36, bandRows = 4;
    const int rows = static_cast<int>((imgs.size() + cols - 1) / cols);
    const int width = cols * cellW, height = rows * cellH;
    fs::path path = (outDir / ".." / "contact_sheet.png").lexically_normal(), tmp = path;
    tmp += ".tmp";
    FILE* fp = std::fopen(tmp.c_str(), "wb");
    if (!fp) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Created before setjmp so the error path sees it unchanged.
    cairo_surface_t* const band = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, bandRows * cellH);
    std::vector<unsigned char> row(static_cast<size_t>(width) * 3);
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        cairo_surface_destroy(band);
        std::fclose(fp);
        std::error_code ec;
        fs::remove(tmp, ec);
        return false;
    }
    png_init_io(png, fp);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int r0 = 0; r0 < rows; r0 += bandRows) {
        cairo_t* cr = cairo_create(band);
        cairo_set_source_rgb(cr, 0.93, 0.93, 0.95);
        cairo_paint(cr);
        for (int rr = 0; rr < bandRows && r0 + rr < rows; ++rr)
            for (int c = 0; c < cols; ++c) {
                size_t i = static_cast<size_t>(r0 + rr) * cols + c;
                if (i >= imgs.size()) break;
                const auto& e = imgs[i]->entry;
                double x0 = c * cellW, y0 = rr * cellH;
                // Checkerboard so transparency shows.
                for (int cy = 0; cy < picH; cy += 8)
                    for (int cx = 0; cx < cellW; cx += 8) {
                        bool dark = ((cx + cy) / 8) % 2;
                        cairo_set_source_rgb(cr, dark ? 0.80 : 0.88, dark ? 0.80 : 0.88, dark ? 0.82 : 0.90);
                        cairo_rectangle(cr, x0 + cx, y0 + cy, 8, 8);
                        cairo_fill(cr);
                    }
                int w = 0, h = 0, n = 0;
                std::string file = (outDir / e.name).string();
                unsigned char* px = stbi_load(file.c_str(), &w, &h, &n, 4);
                if (px) {
                    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
                    unsigned char* dst = cairo_image_surface_get_data(img);
                    int stride = cairo_image_surface_get_stride(img);
                    for (int y = 0; y < h; ++y) {
                        uint32_t* out = reinterpret_cast<uint32_t*>(dst + y * stride);
                        for (int x = 0; x < w; ++x) {
                            const unsigned char* p = px + (static_cast<size_t>(y) * w + x) * 4;
                            unsigned a = p[3];
                            out[x] = (a << 24) | ((p[0] * a / 255) << 16) | ((p[1] * a / 255) << 8) | (p[2] * a / 255);
                        }
                    }
                    stbi_image_free(px);
                    cairo_surface_mark_dirty(img);
                    double sc = std::min((cellW - 4.0) / w, (picH - 4.0) / h);
                    cairo_save(cr);
                    cairo_translate(cr, x0 + (cellW - w * sc) / 2, y0 + (picH - h * sc) / 2);
                    cairo_scale(cr, sc, sc);
                    cairo_set_source_surface(cr, img, 0, 0);
                    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
                    cairo_paint(cr);
                    cairo_restore(cr);
                    cairo_surface_destroy(img);
                } else {
                    cairo_set_source_rgb(cr, 0.9, 0.1, 0.1);
                    cairo_rectangle(cr, x0 + 10, y0 + 10, cellW - 20, picH - 20);
                    cairo_fill(cr);
                }
                std::string label = e.name.substr(0, e.name.rfind('.'));
                double size = gen::fitTextSize(cr, label, cellW - 2, 12, 9, false);
                gen::textCentered(cr, label, x0 + cellW / 2.0, y0 + picH + 8, size, {0.1, 0.1, 0.15}, {}, 0, false);
            }
        cairo_destroy(cr);
        cairo_surface_flush(band);
        const unsigned char* data = cairo_image_surface_get_data(band);
        int stride = cairo_image_surface_get_stride(band);
        for (int y = 0; y < bandRows * cellH && r0 * cellH + y < height; ++y) {
            const uint32_t* in = reinterpret_cast<const uint32_t*>(data + y * stride);
            for (int x = 0; x < width; ++x) {
                row[x * 3] = (in[x] >> 16) & 255;
                row[x * 3 + 1] = (in[x] >> 8) & 255;
                row[x * 3 + 2] = in[x] & 255;
            }
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    cairo_surface_destroy(band);
    bool ok = std::fclose(fp) == 0;
    std::error_code ec;
    if (ok) fs::rename(tmp, path, ec);
    return ok && !ec;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Generates the game's images, sounds, particle files and fonts"};
    std::string manifestPath, outPath, only;
    bool sheet = false;
    unsigned jobs = 0;
    app.add_option("--manifest", manifestPath, "manifest.json")->required();
    app.add_option("--out", outPath, "output folder")->required();
    app.add_option("--only", only, "generate just this entry (always rewritten)");
    app.add_flag("--sheet", sheet, "rewrite the contact sheet even when nothing changed");
    app.add_option("--jobs", jobs, "worker threads (default: all cores, at most 8)");
    CLI11_PARSE(app, argc, argv);
    // Few malloc arenas: each worker would otherwise keep its own cache of big surfaces.
    mallopt(M_ARENA_MAX, 2);

    std::string manifestText = readFile(manifestPath);
    if (manifestText.empty()) {
        std::cerr << "assetgen: cannot read manifest " << manifestPath << "\n";
        return 2;
    }
    std::vector<gen::ManifestItem> items;
    if (std::string err = gen::readManifest(manifestText, items); !err.empty()) {
        std::cerr << "assetgen: " << manifestPath << ": " << err << "\n";
        return 2;
    }
    fs::path outDir(outPath);
    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (!fs::is_directory(outDir)) {
        std::cerr << "assetgen: cannot create " << outPath << "\n";
        return 2;
    }

    const std::string genId = std::string(kGeneratorVersion) + ":" + selfHash();
    std::vector<Task> tasks;
    std::map<std::string, size_t> byName;
    for (gen::ManifestItem& item : items) {
        Task t;
        t.section = item.section;
        t.entry = std::move(item.entry);
        std::string key = genId + "\n" + t.section + "\n" + t.entry.extra.dump();
        t.hash = hex64(fnv64(key.data(), key.size()));
        byName[t.entry.name] = tasks.size();
        tasks.push_back(std::move(t));
    }
    if (!only.empty() && !byName.count(only)) {
        std::cerr << "assetgen: no entry named \"" << only << "\" in the manifest\n";
        return 2;
    }

    // Recorded hashes of the last run; a missing or broken record just means "regenerate".
    const fs::path hashPath = outDir / ".hashes.json";
    json recorded = json::object();
    const std::string recordedText = readFile(hashPath);
    if (!recordedText.empty()) {
        try {
            json j = json::parse(recordedText);
            if (j.is_object() && j.contains("files") && j["files"].is_object()) recorded = j["files"];
        } catch (const std::exception&) {
            std::cerr << "assetgen: ignoring a broken " << hashPath.string() << "\n";
        }
    }
    auto upToDate = [&](const Task& t) {
        auto it = recorded.find(t.entry.name);
        if (it == recorded.end() || !it->is_object()) return false;
        if (it->value("hash", std::string()) != t.hash) return false;
        if (!fs::exists(outDir / t.entry.name)) return false;
        if (it->contains("textures") && (*it)["textures"].is_array())
            for (const auto& tex : (*it)["textures"])
                if (!tex.is_string() || !gen::safeName(tex.get<std::string>()) ||
                    !fs::exists(outDir / tex.get<std::string>()))
                    return false;
        return true;
    };
    std::vector<size_t> todo;
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (!only.empty()) {
            if (tasks[i].entry.name == only) todo.push_back(i);
        } else if (!upToDate(tasks[i])) {
            todo.push_back(i);
        }
    }
    // Big pictures first, so no thread is left with a large one at the end.
    std::stable_sort(todo.begin(), todo.end(), [&](size_t a, size_t b) {
        return static_cast<long>(tasks[a].entry.w) * tasks[a].entry.h >
               static_cast<long>(tasks[b].entry.w) * tasks[b].entry.h;
    });

    if (jobs == 0) jobs = std::max(2u, std::min(8u, std::thread::hardware_concurrency()));
    std::atomic<size_t> next{0};
    std::mutex logMutex;
    auto worker = [&] {
        for (;;) {
            size_t k = next.fetch_add(1);
            if (k >= todo.size()) return;
            Task& t = tasks[todo[k]];
            t.run = true;
            t.ok = runTask(t, outDir);
            if (!t.ok) {
                std::lock_guard<std::mutex> lock(logMutex);
                std::cerr << "assetgen: failed " << t.entry.name << (t.error.empty() ? "" : ": ") << t.error
                          << "\n";
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < std::min<size_t>(jobs, std::max<size_t>(1, todo.size())); ++i)
        pool.emplace_back(worker);
    for (auto& th : pool) th.join();
    malloc_trim(0);

    // A texture written by a particle file must not overwrite a listed image.
    for (auto& t : tasks)
        for (const auto& tex : t.textures)
            if (byName.count(tex) && tasks[byName[tex]].section == "images" && t.ok) {
                std::cerr << "assetgen: " << t.entry.name << " writes " << tex << ", which is a listed image\n";
                t.ok = false;
            }
    // Record what is now on disk.
    json files = json::object();
    size_t written = 0, failed = 0, imagesWritten = 0;
    for (const auto& t : tasks) {
        if (t.run) {
            if (t.ok) {
                json rec = {{"hash", t.hash}};
                if (!t.textures.empty()) rec["textures"] = t.textures;
                files[t.entry.name] = rec;
                ++written;
                if (t.section == "images") ++imagesWritten;
            } else {
                ++failed;
            }
        } else if (recorded.contains(t.entry.name)) {
            files[t.entry.name] = recorded[t.entry.name];
        }
    }
    json record = {{"generator", kGeneratorVersion}, {"files", files}};
    std::string recordText = record.dump(1) + "\n";
    if (recordedText != recordText) writeFileAtomic(hashPath, recordText);
    // The game and the tests read the manifest beside the assets.
    if (readFile(outDir / "manifest.json") != manifestText) writeFileAtomic(outDir / "manifest.json", manifestText);
    if (sheet || imagesWritten > 0 || !fs::exists(outDir / ".." / "contact_sheet.png")) {
        if (!writeContactSheet(tasks, outDir)) {
            std::cerr << "assetgen: cannot write the contact sheet\n";
            ++failed;
        }
    }
    std::cout << "assetgen: " << written << " written, " << (tasks.size() - todo.size()) << " up to date, "
              << failed << " failed\n";
    return failed ? 1 : 0;
}
