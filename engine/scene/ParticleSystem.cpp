/*
 * Reads particle descriptions from plist text and runs emitters that spawn, move and draw the
 * particles they describe. A file goes through the parser into a config, and both ways of creating
 * an emitter end in initWithConfig, which caps the count, finds the texture and schedules the
 * per-frame update. Each update emits first, then ages and moves all particles, and may finally
 * take the node out of its parent. Drawing only reads that state and turns it into one batch of
 * triangles. Stopping ends emission alone, while resetting also drops the live particles.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/core/FileUtils.h"
#include "engine/core/TextureCache.h"
#include "engine/scene/PlistDict.h"

namespace eng {

namespace {
constexpr float kDeg = 3.14159265358979323846f / 180.f;

// A number read from a file brought into range before it becomes an integer: a float outside
// the integer's range has no defined conversion.
long long toRange(float v, long long lo, long long hi) {
    // Written as a negated comparison because every comparison with NaN is false, so NaN lands on
    // the lower bound.
    if (!(v >= (float)lo)) return lo;   // NaN too
    if (v >= (float)hi) return hi;
    return (long long)v;
}

// One plist value. The flag keeps text and numbers apart, so text stored under a numeric key falls
// back to that key's default instead of reading as 0.
struct Value {
    bool isString = false;
    float num = 0;
    std::string str;
};
}  // namespace

// Only maxParticles must be present; other absent keys take the defaults given below. The result
// is built in a local config and copied to out at the very end, so a failure leaves the caller's
// config as it was.
bool parseParticlePlist(const std::string& xml, ParticleConfig& out, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    std::vector<PlistEntry> entries;
    std::string why;
    if (!readPlistDict(xml, entries, &why)) {
        if (error) *error = why;
        return false;
    }
    std::map<std::string, Value> kv;
    for (const PlistEntry& e : entries) {
        const std::string& type = e.type;
        Value val;
        if (type == "real" || type == "integer") {
            const char* t = e.text.c_str();
            char* end = nullptr;
            val.num = std::strtof(t, &end);
            // Catches text with no leading number, and infinities or NaN, including overflow such
            // as 1e50. Trailing text is accepted: "12px" reads as 12. One bad number rejects the
            // whole file, even under a key that is not used.
            if (end == t || !std::isfinite(val.num)) return fail("a number value does not parse");
        } else if (type == "string") {
            val.isString = true;
            val.str = e.text;
        } else if (type == "true" || type == "false") {
            val.num = type == "true" ? 1.f : 0.f;
        } else {
            continue;   // data, arrays: not used
        }
        // A key that occurs twice keeps its last value.
        kv[e.key] = val;
    }
    if (!kv.count("maxParticles")) return fail("no maxParticles");
    auto num = [&](const char* key, float def) {
        auto it = kv.find(key);
        return it != kv.end() && !it->second.isString ? it->second.num : def;
    };
    // For keys with two spellings: the first wins, then the second, then the default.
    auto num2 = [&](const char* a, const char* b, float def) { return num(a, num(b, def)); };
    ParticleConfig c;
    // This bound only makes the integer conversion well defined. The tighter kMaxParticles is
    // applied in initWithConfig, so a file asking for 50000 is read as 10000 and runs with 1000.
    c.maxParticles = (int)toRange(num("maxParticles", 0), 0, 10000);
    c.duration = num("duration", -1);
    c.emitterType = (int)toRange(num("emitterType", 0), 0, 1);
    // A lifespan of 0 makes emissionRate() return 0, so such an emitter spawns nothing.
    c.lifespan = std::max(0.f, num("particleLifespan", 1));
    c.lifespanVariance = num("particleLifespanVariance", 0);
    c.angle = num("angle", 90);
    c.angleVariance = num("angleVariance", 0);
    c.speed = num("speed", 0);
    c.speedVariance = num("speedVariance", 0);
    c.gravity = {num("gravityx", 0), num("gravityy", 0)};
    c.sourcePositionVariance = {num("sourcePositionVariancex", 0), num("sourcePositionVariancey", 0)};
    c.radialAcceleration = num("radialAcceleration", 0);
    c.radialAccelVariance = num2("radialAccelVariance", "radialAccelerationVariance", 0);
    c.tangentialAcceleration = num("tangentialAcceleration", 0);
    c.tangentialAccelVariance = num2("tangentialAccelVariance", "tangentialAccelerationVariance", 0);
    c.startColor = {num("startColorRed", 1), num("startColorGreen", 1), num("startColorBlue", 1), num("startColorAlpha", 1)};
    c.startColorVariance = {num("startColorVarianceRed", 0), num("startColorVarianceGreen", 0),
                            num("startColorVarianceBlue", 0), num("startColorVarianceAlpha", 0)};
    c.finishColor = {num("finishColorRed", 1), num("finishColorGreen", 1), num("finishColorBlue", 1),
                     num("finishColorAlpha", 1)};
    c.finishColorVariance = {num("finishColorVarianceRed", 0), num("finishColorVarianceGreen", 0),
                             num("finishColorVarianceBlue", 0), num("finishColorVarianceAlpha", 0)};
    c.startSize = num("startParticleSize", 10);
    c.startSizeVariance = num("startParticleSizeVariance", 0);
    c.finishSize = num("finishParticleSize", -1);
    c.finishSizeVariance = num("finishParticleSizeVariance", 0);
    c.rotationStart = num("rotationStart", 0);
    c.rotationStartVariance = num("rotationStartVariance", 0);
    c.rotationEnd = num("rotationEnd", 0);
    c.rotationEndVariance = num("rotationEndVariance", 0);
    c.maxRadius = num("maxRadius", 0);
    c.maxRadiusVariance = num("maxRadiusVariance", 0);
    c.minRadius = num("minRadius", 0);
    c.rotatePerSecond = num("rotatePerSecond", 0);
    c.rotatePerSecondVariance = num("rotatePerSecondVariance", 0);
    if (auto it = kv.find("textureFileName"); it != kv.end() && it->second.isString) c.textureFileName = it->second.str;
    c.blend.src = (unsigned)toRange(num("blendFuncSource", 0x0302), 0, 0xFFFF);
    c.blend.dst = (unsigned)toRange(num("blendFuncDestination", 0x0303), 0, 0xFFFF);
    out = c;
    return true;
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* p = new (std::nothrow) ParticleSystem();
    if (p && p->initWithFile(plistFile)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& cfg) {
    auto* p = new (std::nothrow) ParticleSystem();
    if (p && p->initWithConfig(cfg)) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

// Reading problems do not make this return false: the default config, with zero particles, goes on
// to initWithConfig. An excessive count is only reported here.
bool ParticleSystem::initWithFile(const std::string& plistFile) {
    file_ = plistFile;
    std::string xml, why;
    ParticleConfig cfg;   // no particles; a failed parse leaves it untouched
    // Screens make the same emitter again and again: a bad file is reported the first time only.
    if (!FileUtils::getInstance()->getContents(plistFile, xml)) {
        if (firstReport("particle", plistFile)) {
            logTagged("engine", "missing particle file: %s", plistFile.c_str());
            trace("missing", {{"kind", "particle"}, {"file", plistFile}});
        }
    } else if (!parseParticlePlist(xml, cfg, &why)) {
        if (firstReport("broken particle", plistFile))
            logTagged("engine", "broken particle file %s: %s", plistFile.c_str(), why.c_str());
    } else if (cfg.maxParticles > kMaxParticles && firstReport("particle cap", plistFile)) {
        logTagged("engine", "particle file %s asks for %d particles; it gets %d", plistFile.c_str(), cfg.maxParticles,
                  kMaxParticles);
    }
    return initWithConfig(cfg);
}

bool ParticleSystem::initWithConfig(const ParticleConfig& cfg) {
    if (!Node::init()) return false;
    cfg_ = cfg;
    cfg_.maxParticles = std::min(cfg_.maxParticles, kMaxParticles);
    if (!cfg_.textureFileName.empty()) {
        const TextureInfo* t = TextureCache::getInstance()->get(cfg_.textureFileName);
        if (!t->missing) texturePath_ = t->fullPath;
    }
    // Reserving the full cap up front means emission does not reallocate during a frame. A config
    // built in code may hold a negative count, which would turn into a huge size without the max.
    particles_.reserve(std::max(cfg_.maxParticles, 0));
    setAnchorPoint({0.5f, 0.5f});
    scheduleUpdate();
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();   // again, in case the schedules were cleaned up by an earlier removal
}

// The random state is not rewound, so a restarted emitter goes on with new values rather than
// replaying its first run.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

// Live particles are kept; update() goes on moving them until their time runs out.
void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0;
}

// Adds one particle without checking the cap, which is the caller's job. Every emitter starts from
// the same seed, so adding, removing or reordering rnd() calls changes the look of all effects.
void ParticleSystem::emit() {
    auto rnd = [this]() {   // -1..1, xorshift32
        rng_ ^= rng_ << 13;
        rng_ ^= rng_ >> 17;
        rng_ ^= rng_ << 5;
        // The top 24 bits fit a float exactly, so the result runs from -1 up to just below 1.
        return (rng_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
    };
    const ParticleConfig& c = cfg_;
    Particle p{};
    p.timeToLive = std::max(0.f, c.lifespan + c.lifespanVariance * rnd());
    p.pos = {c.sourcePositionVariance.x * rnd(), c.sourcePositionVariance.y * rnd()};
    // The birth anchor decides what the particle follows later: a world point for Free, the node's
    // position within its parent for Relative, nothing for Grouped. It must match the cases in
    // draw().
    switch (positionType_) {
        case PositionType::Free: p.startPos = convertToWorldSpace({0, 0}); break;
        case PositionType::Relative: p.startPos = position_; break;
        case PositionType::Grouped: p.startPos = {0, 0}; break;
    }
    auto clamp01 = [](float v) { return std::clamp(v, 0.f, 1.f); };
    Color4F s{clamp01(c.startColor.r + c.startColorVariance.r * rnd()), clamp01(c.startColor.g + c.startColorVariance.g * rnd()),
              clamp01(c.startColor.b + c.startColorVariance.b * rnd()), clamp01(c.startColor.a + c.startColorVariance.a * rnd())};
    Color4F e{clamp01(c.finishColor.r + c.finishColorVariance.r * rnd()), clamp01(c.finishColor.g + c.finishColorVariance.g * rnd()),
              clamp01(c.finishColor.b + c.finishColorVariance.b * rnd()), clamp01(c.finishColor.a + c.finishColorVariance.a * rnd())};
    // Variance can bring the lifetime down to 0; dividing by 1 instead keeps the rates below
    // finite.
    float life = p.timeToLive > 0 ? p.timeToLive : 1;
    p.color = s;
    // Rates are per second and reach the end value as life runs out: red going from 1 to 0 over 2
    // seconds gives -0.5.
    p.deltaColor = {(e.r - s.r) / life, (e.g - s.g) / life, (e.b - s.b) / life, (e.a - s.a) / life};
    float startSize = std::max(0.f, c.startSize + c.startSizeVariance * rnd());
    p.size = startSize;
    // Exactly -1 means the size stays constant. Other negative results are raised to 0 by the max.
    if (c.finishSize == -1) p.deltaSize = 0;
    else p.deltaSize = (std::max(0.f, c.finishSize + c.finishSizeVariance * rnd()) - startSize) / life;
    float rs = c.rotationStart + c.rotationStartVariance * rnd();
    float re = c.rotationEnd + c.rotationEndVariance * rnd();
    p.rotation = rs;
    p.deltaRotation = (re - rs) / life;
    float a = (c.angle + c.angleVariance * rnd()) * kDeg;
    if (c.emitterType == 0) {
        float speed = c.speed + c.speedVariance * rnd();
        p.dir = Vec2(std::cos(a), std::sin(a)) * speed;
        p.radialAccel = c.radialAcceleration + c.radialAccelVariance * rnd();
        p.tangentialAccel = c.tangentialAcceleration + c.tangentialAccelVariance * rnd();
    } else {
        // Radius mode goes from the outer radius to minRadius over the lifetime. The position
        // drawn above has no effect here, since update() recomputes it from angle and radius
        // before the first draw.
        p.radius = c.maxRadius + c.maxRadiusVariance * rnd();
        p.deltaRadius = (c.minRadius - p.radius) / life;
        p.angle = a;
        // Holds radians per second despite the field's name, because update() adds it straight to
        // an angle in radians.
        p.degreesPerSecond = (c.rotatePerSecond + c.rotatePerSecondVariance * rnd()) * kDeg;
    }
    particles_.push_back(p);
}

// Emission is spread so that a full set is born per lifespan. With 100 particles and a lifespan of
// 2, one is due every 0.02 seconds; a dt of 0.05 emits two and carries 0.01 over.
void ParticleSystem::update(float dt) {
    float rate = cfg_.emissionRate();
    if (active_ && rate > 0) {
        float every = 1.0f / rate;
        // Time is not saved up while the emitter is full; otherwise a backlog would burst out as
        // soon as particles died.
        if ((int)particles_.size() < cfg_.maxParticles) emitCounter_ += dt;
        while ((int)particles_.size() < cfg_.maxParticles && emitCounter_ > every) {
            emit();
            emitCounter_ -= every;
        }
        elapsed_ += dt;
        // A duration of 0 or less never ends the emitter.
        if (cfg_.duration > 0 && elapsed_ > cfg_.duration) stopSystem();
    } else if (active_) {
        // An emitter with no emission rate still runs down its duration, so it can finish and be
        // auto-removed.
        elapsed_ += dt;
        if (cfg_.duration > 0 && elapsed_ > cfg_.duration) stopSystem();
    }
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap, so i stays put to process it next. This avoids
            // shifting the vector but changes the draw order.
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        if (cfg_.emitterType == 0) {
            Vec2 radial;
            float len = p.pos.length();
            // A particle exactly at the emitter's origin has no outward direction, and dividing by
            // its length would give NaN.
            if (len > 0) radial = p.pos / len;
            // The outward direction turned a quarter turn counter-clockwise: (1, 0) becomes (0,
            // 1).
            Vec2 tangential(-radial.y, radial.x);
            Vec2 acc = radial * p.radialAccel + tangential * p.tangentialAccel + cfg_.gravity;
            p.dir += acc * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // The angle points from the particle towards the centre: angle 0 with radius 50 puts
            // it at (-50, 0).
            p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
    // Runs last because removal may end the node's use. The flag is cleared first, so an emitter
    // that is reused must have auto-removal switched on again.
    if (!active_ && particles_.empty() && autoRemove_ && parent_) {
        autoRemove_ = false;
        removeFromParentAndCleanup(true);   // released after the frame
    }
}

void ParticleSystem::draw(DrawList& out, const AffineTransform& m, uint8_t opacity) {
    if (particles_.empty()) return;
    DrawCmd cmd;
    cmd.kind = TexKind::Image;
    cmd.key = texturePath_;
    cmd.blend = cfg_.blend;
    cmd.verts.reserve(particles_.size() * 6);
    AffineTransform lin = m;
    // Without its translation the matrix only scales, rotates and skews, as needed for offsets
    // added to a point already in world space.
    lin.tx = lin.ty = 0;
    // m is the parent's world transform times the node's own, so multiplying by the inverse of the
    // latter leaves the parent's.
    AffineTransform parentToWorld = m * getNodeToParentTransform().inverse();
    for (const Particle& p : particles_) {
        Vec2 centre;
        switch (positionType_) {
            case PositionType::Free: centre = p.startPos + lin.apply(p.pos); break;
            // Relative particles move with the parent but stay behind when the emitter itself
            // moves. As with Free, the emitter's current scale and rotation still shape their
            // offsets.
            case PositionType::Relative: centre = parentToWorld.apply(p.startPos) + lin.apply(p.pos); break;
            case PositionType::Grouped: centre = m.apply(p.pos); break;
        }
        float h = p.size / 2;
        // Negated because rotation is clockwise in degrees: at 90, the corner (h, h) goes to (h,
        // -h).
        float r = -p.rotation * kDeg, cr = std::cos(r), sr = std::sin(r);
        Vec2 offs[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
        Vec2 w[4];
        for (int k = 0; k < 4; ++k) {
            Vec2 o(offs[k].x * cr - offs[k].y * sr, offs[k].x * sr + offs[k].y * cr);
            w[k] = centre + lin.apply(o);
        }
        Color4B c = p.color.toBytes();
        // The product is computed as int, so it cannot overflow a byte: 200 at opacity 128 gives
        // 100.
        c.a = (uint8_t)(c.a * opacity / 255);
        // Texture v is 1 at the lower corners and 0 at the upper ones. Each quad becomes two
        // triangles sharing the bl-tr diagonal, hence the six vertices reserved per particle.
        Vertex bl{w[0].x, w[0].y, 0, 1, c}, br{w[1].x, w[1].y, 1, 1, c}, tr{w[2].x, w[2].y, 1, 0, c},
            tl{w[3].x, w[3].y, 0, 0, c};
        cmd.verts.insert(cmd.verts.end(), {bl, br, tr, bl, tr, tl});
    }
    out.add(std::move(cmd));
}

}  // namespace eng
