// N rotated, alpha-blended sprites of the game's own images, one frame drawn by the project's
// SdlRenderer against the same quads drawn one SDL_RenderCopyExF each, the two alternating frame
// by frame in one run so that a busy machine slows both alike. Two renderers: SDL's software
// renderer into a surface (as headless runs draw) and SDL's OpenGL renderer in a window (skipped
// where no window or no GL renderer starts, e.g. without a display: run under Xvfb).
//
// Counters: project_ms and copies_ms are median frame times, speedup = copies_ms / project_ms,
// draw_calls the SDL calls of one project frame; on GL, quads_only_speedup is that of the same
// batches with every sprite drawn as its quad (no outlines), as before.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/sdl/SdlRenderer.h"

using namespace eng;

namespace {

constexpr int W = 640, H = 1136;

// The game's toys and tools: small, mid-sized and large images with soft edges.
const char* const kImages[] = {"Collect_Obj1.png", "Collect_Obj5.png", "Collect_Obj9.png",
                               "Bone_4.png",       "Counter.png",      "Dress_Icn_4.png",
                               "Fan.png",          "Eat_Food5_Front.png"};

struct Target {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    std::map<std::string, SDL_Texture*> textures;   // the baseline's own
    std::string error;

    explicit Target(bool gl) {
        IMG_Init(IMG_INIT_PNG);
        TTF_Init();
        if (gl) {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
                error = std::string("no video: ") + SDL_GetError();
                return;
            }
            window = SDL_CreateWindow("bench_sprites", 0, 0, W, H, 0);
            if (!window) {
                error = std::string("no window: ") + SDL_GetError();
                return;
            }
            // SDL's own choice, as the game makes it; it must be a GL one.
            sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
            SDL_RendererInfo info{};
            if (!sdl || SDL_GetRendererInfo(sdl, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) {
                error = std::string("no GL renderer: ") + (sdl ? info.name : SDL_GetError());
                return;
            }
        } else {
            surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
            sdl = SDL_CreateSoftwareRenderer(surface);
        }
        renderer = std::make_unique<SdlRenderer>(sdl, W, H);
        renderer->setDesignSize({(float)W, (float)H});
        if (surface) renderer->setOutputSurface(surface);   // as the headless game does
        // Each timed frame is drawn whole: these time the drawing, not a frame that changed nothing.
        renderer->setDamageTracking(false);
    }
    ~Target() {
        for (auto& [k, t] : textures) SDL_DestroyTexture(t);
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (window) SDL_DestroyWindow(window);
        if (surface) SDL_FreeSurface(surface);
    }

    SDL_Texture* baselineTexture(const std::string& path) {
        auto it = textures.find(path);
        if (it != textures.end()) return it->second;
        SDL_Texture* t = IMG_LoadTexture(sdl, path.c_str());
        if (t && !surface) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);   // as the game's
        return textures[path] = t;
    }

    // Every quad of the list as its own SDL_RenderCopyExF, with colour and alpha mods.
    void drawOneCopyEach(const DrawList& list) {
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const DrawCmd& c : list.cmds) {
            SDL_Texture* t = baselineTexture(c.key);
            if (!t) continue;
            SDL_SetTextureBlendMode(t, c.blend.isAdditive() ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
            for (size_t q = 0; q + 6 <= c.verts.size(); q += 6) {
                const Vertex& bl = c.verts[q];   // addQuad's: bl, br, tr and bl, tr, tl
                const Vertex& br = c.verts[q + 1];
                const Vertex& tr = c.verts[q + 2];
                float cx = (bl.x + tr.x) / 2, cy = H - (bl.y + tr.y) / 2;
                float w = std::hypot(br.x - bl.x, br.y - bl.y);
                float h = std::hypot(tr.x - br.x, tr.y - br.y);
                double angle = -std::atan2(br.y - bl.y, br.x - bl.x) * 180 / M_PI;
                SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
                SDL_SetTextureColorMod(t, bl.color.r, bl.color.g, bl.color.b);
                SDL_SetTextureAlphaMod(t, bl.color.a);
                SDL_RenderCopyExF(sdl, t, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
            }
        }
        SDL_RenderPresent(sdl);
    }
};

// n sprites in a scene-like order: runs of one image (a screen's set), each turned and scaled,
// one in seven faded.
DrawList makeSprites(int n) {
    DrawList list;
    uint32_t rng = 12345;
    auto rnd = [&](float lo, float hi) {
        rng = rng * 1664525u + 1013904223u;
        return lo + (hi - lo) * (float)(rng >> 8) / (float)(1u << 24);
    };
    const int kinds = (int)(sizeof kImages / sizeof *kImages);
    std::vector<std::pair<std::string, Size>> images;
    for (int k = 0; k < kinds; ++k) {
        const TextureInfo* info = TextureCache::getInstance()->get(kImages[k]);
        images.emplace_back(info->fullPath, info->size);
    }
    for (int i = 0; i < n; ++i) {
        const auto& [path, size] = images[(i / 4) % kinds];
        float s = rnd(0.4f, 0.9f), a = rnd(0, 6.2832f);
        float hw = size.width * s / 2, hh = size.height * s / 2;
        float cx = rnd(0, W), cy = rnd(0, H), ca = std::cos(a), sa = std::sin(a);
        auto at = [&](float x, float y) { return Vec2{cx + x * ca - y * sa, cy + x * sa + y * ca}; };
        Vec2 corners[4] = {at(-hw, -hh), at(hw, -hh), at(hw, hh), at(-hw, hh)};
        uint8_t alpha = i % 7 == 0 ? 180 : 255;
        list.addQuad(TexKind::Image, path, corners, 0, 0, 1, 1, Color4B{255, 255, 255, alpha});
    }
    return list;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + (long)v.size() / 2, v.end());
    return v[v.size() / 2];
}

void BM_Sprites(benchmark::State& state, bool gl) {
    setLogToStderr(false);
    FileUtils::getInstance()->setDefaultResourceRoot(PC_ASSETS_PATH);
    Target t(gl);
    if (!t.error.empty()) {
        state.SkipWithError(t.error.c_str());
        return;
    }
    DrawList list = makeSprites((int)state.range(0));
    using clock = std::chrono::steady_clock;
    auto ms = [](clock::time_point a) {
        return std::chrono::duration<double, std::milli>(clock::now() - a).count();
    };
    // Textures made and first frames' costs paid before timing.
    for (int i = 0; i < 3; ++i) {
        t.renderer->render(list);
        t.drawOneCopyEach(list);
    }
    // A GL draws after the calls return: a frame is timed until its pixels are done, or its
    // drawing would be counted in the next frame's time.
    using Finish = void (*)();
    Finish finish = gl ? (Finish)SDL_GL_GetProcAddress("glFinish") : nullptr;
    auto done = [&](clock::time_point t0) {
        if (finish) finish();
        return ms(t0);
    };
    std::vector<double> project, plain, copies;
    for (auto _ : state) {
        if (finish) finish();
        auto t0 = clock::now();
        t.renderer->render(list);
        project.push_back(done(t0));
        if (gl) {   // the same batches with every sprite its quad, as before outlines
            t.renderer->setOutlines(false);
            t0 = clock::now();
            t.renderer->render(list);
            plain.push_back(done(t0));
            t.renderer->setOutlines(true);
        }
        t0 = clock::now();
        t.drawOneCopyEach(list);
        copies.push_back(done(t0));
    }
    double p = median(project), c = median(copies), q = median(plain);
    state.counters["project_ms"] = p;
    state.counters["copies_ms"] = c;
    state.counters["speedup"] = p > 0 ? c / p : 0;
    if (gl) state.counters["quads_only_speedup"] = q > 0 ? c / q : 0;
    state.counters["draw_calls"] = t.renderer->lastDrawCalls();
}

void BM_SpritesSoftware(benchmark::State& state) { BM_Sprites(state, false); }
void BM_SpritesGL(benchmark::State& state) { BM_Sprites(state, true); }

BENCHMARK(BM_SpritesSoftware)->Arg(100)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_SpritesGL)->Arg(100)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace
