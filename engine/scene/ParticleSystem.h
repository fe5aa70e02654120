#pragma once
#include <string>
#include <vector>
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace eng {

// The widely used particle-description keys, read from a plist dictionary.
struct ParticleConfig {
    int maxParticles = 0;
    float duration = -1;              // -1: runs for ever
    int emitterType = 0;              // 0 gravity, 1 radius
    float lifespan = 1, lifespanVariance = 0;
    float angle = 90, angleVariance = 0;
    float speed = 0, speedVariance = 0;
    Vec2 gravity;
    Vec2 sourcePositionVariance;
    float radialAcceleration = 0, radialAccelVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelVariance = 0;
    Color4F startColor, startColorVariance{0, 0, 0, 0};
    Color4F finishColor, finishColorVariance{0, 0, 0, 0};
    float startSize = 10, startSizeVariance = 0;
    float finishSize = -1, finishSizeVariance = 0;   // -1: same as start
    float rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;
    // radius mode
    float maxRadius = 0, maxRadiusVariance = 0, minRadius = 0, rotatePerSecond = 0,
          rotatePerSecondVariance = 0;
    std::string textureFileName;
    BlendFunc blend;
    float emissionRate() const { return lifespan > 0 ? maxParticles / lifespan : 0; }
};

// Parses a particle plist; false (with the reason) when the file is not a usable description.
bool parseParticlePlist(const std::string& xml, ParticleConfig& out, std::string* error = nullptr);

class ParticleSystem : public Node {
public:
    enum class PositionType { Free, Relative, Grouped };
    // The most particles one emitter keeps alive: several emitters run at once in a step, and a
    // frame must stay affordable with each at its cap. The generator's largest asks for 360.
    static constexpr int kMaxParticles = 1000;
    // A missing or broken file gives an empty emitter (and one log line), never null.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithConfig(const ParticleConfig& cfg);
    bool initWithFile(const std::string& plistFile);
    bool initWithConfig(const ParticleConfig& cfg);
    void setPositionType(PositionType t) { positionType_ = t; }
    PositionType getPositionType() const { return positionType_; }
    const ParticleConfig& getConfig() const { return cfg_; }
    void setDuration(float d) { cfg_.duration = d; }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    void resetSystem();
    void stopSystem();
    bool isActive() const { return active_; }
    size_t getParticleCount() const { return particles_.size(); }
    const std::string& getFileName() const { return file_; }
    void setStartColor(const Color4F& c) { cfg_.startColor = c; }
    void setEndColor(const Color4F& c) { cfg_.finishColor = c; }
    const char* getTypeName() const override { return "ParticleSystem"; }
    void onEnter() override;
    void update(float dt) override;
    void draw(DrawList& out, const AffineTransform& nodeToWorld, uint8_t opacity) override;

    struct Particle {
        Vec2 pos, startPos, dir;
        float radialAccel, tangentialAccel;
        Color4F color, deltaColor;
        float size, deltaSize, rotation, deltaRotation, timeToLive;
        float angle, degreesPerSecond, radius, deltaRadius;
    };

private:
    void emit();
    ParticleConfig cfg_;
    std::string file_, texturePath_;
    PositionType positionType_ = PositionType::Free;
    std::vector<Particle> particles_;
    float elapsed_ = 0, emitCounter_ = 0;
    bool active_ = true, autoRemove_ = false;
    uint32_t rng_ = 0x9e3779b9u;   // own stream: effects must not disturb the game's random source
};

}  // namespace eng
