#pragma once
// The way into the parent corner, for grown-ups only and without a word to read: a padlock that
// opens when a finger holds it, still, for 3 s while a ring fills round it. A small child taps
// and lets go long before; a finger that slides off or lifts lets the ring run back. The cross,
// a tap beside the panel or the back key close it.
#include <functional>

#include "core/ScreenFrame.h"

class Grownup_Gate : public eng::Layer {
public:
    static constexpr float kHold = 3;   // seconds the padlock must be held
    static constexpr int Z = 1000;      // above everything a screen adds to its scene
    // Shows the gate over the running scene; `onOpen` runs once it was held long enough (by
    // default the parent corner opens). Null, and nothing shown, when no scene runs, a fade is
    // under way or a gate is already up.
    static Grownup_Gate* show(std::function<void()> onOpen = {});
    // The gate on the running scene, or null.
    static Grownup_Gate* current();
    const char* getClassName() const override { return "Grownup_Gate"; }
    bool init() override;
    void update(float dt) override;
    void close();

    eng::Sprite *dimmer = nullptr, *panel = nullptr, *picture = nullptr, *lock = nullptr, *track = nullptr,
                *closeButton = nullptr;
    eng::ProgressTimer* ring = nullptr;
    float held = 0;         // seconds the padlock has been held (runs back when let go)
    bool holding = false;   // a finger is down on the padlock

private:
    void build();
    bool onLock(eng::Touch* t) const;
    bool onPanel(eng::Touch* t) const;
    bool onClose(eng::Touch* t) const;
    void open();
    std::function<void()> onOpen_;
    bool done_ = false, downBeside_ = false, downOnClose_ = false;
};
