// Particle plists: any bytes give a config within the clamps, or an error; never a crash.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/ParticleSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        eng::setLogToStderr(false);
        return true;
    }();
    (void)quiet;
    eng::ParticleConfig cfg;
    std::string err;
    if (eng::parseParticlePlist(std::string((const char*)data, size), cfg, &err)) {
        if (cfg.maxParticles < 0) std::abort();
        // An emitter built from it must not fail either.
        eng::ParticleSystem* p = eng::ParticleSystem::createWithConfig(cfg);
        if (!p) std::abort();
    }
    eng::AutoreleasePool::instance().clear();   // as the director does after a frame
    return 0;
}
