// One frame of a scene-like tree drawn by the software renderer at 640 x 1136, headless: 400
// sprites of a few textures and 20 particle systems of 50 particles. The project's SdlRenderer
// (which there blends images into the picture with its own pixel rows: no geometry calls, see
// the counters) against the same quads drawn one SDL_RenderCopyExF call each. Sprites alone on
// both renderers: bench_sprites.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/Engine.h"
#include "engine/render/sdl/SdlRenderer.h"

using namespace eng;

namespace {

struct Fixture {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    DrawList list;
    std::map<std::string, SDL_Texture*> textures;   // for the one-call-per-quad baseline
    std::string dir;

    Fixture() {
        IMG_Init(IMG_INIT_PNG);
        TTF_Init();
        std::string tmpl = (std::filesystem::temp_directory_path() / "pc_bench_XXXXXX").string();
        dir = std::string(mkdtemp(tmpl.data())) + "/";
        // A few textures with soft alpha edges, like the game's art.
        const int sizes[] = {48, 64, 96, 128};
        for (int t = 0; t < 4; ++t) {
            int n = sizes[t];
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x) {
                    float dx = (x - n / 2.f) / (n / 2.f), dy = (y - n / 2.f) / (n / 2.f);
                    float a = std::clamp(1.2f - std::sqrt(dx * dx + dy * dy), 0.f, 1.f);
                    Uint32 c = (Uint32)(a * 255) << 24 | (Uint32)(60 * t + 40) << 16 | 180u << 8 | 90u;
                    ((Uint32*)((Uint8*)s->pixels + y * s->pitch))[x] = c;
                }
            IMG_SavePNG(s, (dir + "tex" + std::to_string(t) + ".png").c_str());
            SDL_FreeSurface(s);
        }
        FileUtils::getInstance()->setDefaultResourceRoot(dir);

        surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_ARGB8888);
        sdl = SDL_CreateSoftwareRenderer(surface);
        renderer = std::make_unique<SdlRenderer>(sdl, 640, 1136);
        renderer->setDesignSize({640, 1136});
        renderer->setOutputSurface(surface);   // as the headless game does
        // Each timed frame is drawn whole: these time the drawing, not a frame that changed nothing.
        renderer->setDamageTracking(false);

        Director* d = Director::getInstance();
        Scene* scene = Scene::create();
        // Sprites come in runs of one texture (a screen's set, then its tools), as scenes do.
        uint32_t rng = 12345;
        auto rnd = [&](float lo, float hi) {
            rng = rng * 1664525u + 1013904223u;
            return lo + (hi - lo) * (float)(rng >> 8) / (float)(1u << 24);
        };
        for (int i = 0; i < 400; ++i) {
            Sprite* s = Sprite::create("tex" + std::to_string((i / 25) % 4) + ".png");
            s->setPosition(rnd(0, 640), rnd(0, 1136));
            s->setScale(rnd(0.6f, 1.4f));
            if (i % 10 == 0) s->setRotation(rnd(0, 360));
            if (i % 7 == 0) s->setOpacity(180);
            scene->addChild(s);
        }
        for (int p = 0; p < 20; ++p) {
            ParticleConfig cfg;
            cfg.maxParticles = 50;
            cfg.lifespan = 1.0f;
            cfg.speed = 80;
            cfg.speedVariance = 30;
            cfg.angleVariance = 180;
            cfg.startSize = 24;
            cfg.finishSize = 8;
            cfg.startColor = {1, 0.8f, 0.3f, 1};
            cfg.finishColor = {1, 0.2f, 0.1f, 0};
            cfg.textureFileName = "tex0.png";
            if (p % 2) cfg.blend = BlendFunc::ADDITIVE;
            ParticleSystem* ps = ParticleSystem::createWithConfig(cfg);
            ps->setPosition(rnd(50, 590), rnd(50, 1086));
            scene->addChild(ps);
        }
        d->runWithScene(scene);
        for (int f = 0; f < 120; ++f) d->mainLoop(1.f / 60);
        d->draw(list);

        for (const DrawCmd& c : list.cmds)
            if (c.kind == TexKind::Image && !textures.count(c.key))
                textures[c.key] = IMG_LoadTexture(sdl, c.key.c_str());
    }
    ~Fixture() {
        for (auto& [k, t] : textures) SDL_DestroyTexture(t);
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
        std::filesystem::remove_all(dir);
    }

    size_t quadCount() const {
        size_t n = 0;
        for (const DrawCmd& c : list.cmds) n += c.verts.size() / 6;
        return n;
    }

    // The baseline: every quad of the list as its own SDL_RenderCopyEx call, with colour and
    // alpha mods, as a renderer without geometry batching would draw it.
    void drawOneCallEach() {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const DrawCmd& c : list.cmds) {
            auto it = textures.find(c.key);
            if (it == textures.end() || !it->second) continue;
            SDL_Texture* t = it->second;
            int tw, th;
            SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
            SDL_SetTextureBlendMode(t, c.blend.isAdditive() ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
            for (size_t q = 0; q + 6 <= c.verts.size(); q += 6) {
                // addQuad's triangles: bl, br, tr and bl, tr, tl.
                const Vertex& bl = c.verts[q];
                const Vertex& br = c.verts[q + 1];
                const Vertex& tr = c.verts[q + 2];
                float cx = (bl.x + tr.x) / 2, cy = 1136 - (bl.y + tr.y) / 2;
                float w = std::hypot(br.x - bl.x, br.y - bl.y);
                float h = std::hypot(tr.x - br.x, tr.y - br.y);
                double angle = -std::atan2(br.y - bl.y, br.x - bl.x) * 180 / M_PI;
                SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
                SDL_SetTextureColorMod(t, bl.color.r, bl.color.g, bl.color.b);
                SDL_SetTextureAlphaMod(t, bl.color.a);
                SDL_RenderCopyExF(sdl, t, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
            }
        }
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

double g_batchedMs = 0, g_baselineMs = 0;

void BM_SpritesAndParticlesSoftware_Project(benchmark::State& state) {
    Fixture& f = fixture();
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) f.renderer->render(f.list);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    double per = ms / state.iterations();
    if (g_batchedMs == 0 || per < g_batchedMs) g_batchedMs = per;
    state.counters["ms_per_frame"] = per;
    state.counters["quads"] = (double)f.quadCount();
    state.counters["draw_calls"] = f.renderer->lastDrawCalls();
    state.counters["geometry_calls"] = f.renderer->lastGeometryCalls();
    state.counters["rect_copies"] = f.renderer->lastRectCopies();
    state.counters["prescaled"] = f.renderer->lastPrescaledCopies();
    state.counters["direct"] = f.renderer->lastDirectCopies();
}
BENCHMARK(BM_SpritesAndParticlesSoftware_Project)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_SpritesAndParticlesSoftware_OneCopyExEach(benchmark::State& state) {
    Fixture& f = fixture();
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) f.drawOneCallEach();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    double per = ms / state.iterations();
    if (g_baselineMs == 0 || per < g_baselineMs) g_baselineMs = per;
    state.counters["ms_per_frame"] = per;
    state.counters["quads"] = (double)f.quadCount();
}
BENCHMARK(BM_SpritesAndParticlesSoftware_OneCopyExEach)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Printed after the runs: the best run of each (a busy machine only ever adds time).
struct Report {
    ~Report() {
        if (g_batchedMs > 0 && g_baselineMs > 0)
            std::printf("best: project %.3f ms/frame, one copy each %.3f ms/frame, speed-up x%.2f\n",
                        g_batchedMs, g_baselineMs, g_baselineMs / g_batchedMs);
    }
} g_report;

}  // namespace
