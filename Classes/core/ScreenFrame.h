#pragma once
// What every screen shares: creation, listeners, the fit scale, touch conversion, sounds.
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "engine/Engine.h"

// Allocates without throwing and runs the build step; null (and the object deleted) on failure.
template <class T>
T* createScreen() {
    T* p = new (std::nothrow) T();
    if (p && p->init()) {
        p->autorelease();
        return p;
    }
    delete p;
    return nullptr;
}

// An empty scene with the screen layer as its only child; null when the layer's build fails.
template <class T>
eng::Scene* createSceneWith() {
    eng::Scene* scene = eng::Scene::create();
    T* layer = T::create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

// Declares the common members of a screen class.
#define PC_SCREEN(Class)                                                      \
public:                                                                       \
    static eng::Scene* createScene() { return createSceneWith<Class>(); }     \
    static Class* create() { return createScreen<Class>(); }                  \
    const char* getClassName() const override { return #Class; }              \
    void setTouchOn() { if (touchListener) touchListener->setEnabled(true); } \
    void setTouchOff() { if (touchListener) touchListener->setEnabled(false); } \
    eng::EventListenerTouchOneByOne* touchListener = nullptr;                 \
    eng::Vec2 touchPoint;

// Build steps 4 and 5: a swallowing one-by-one touch listener bound to the screen's handlers
// (a cancelled touch is handled as its end) and, unless withKeys is false, a keyboard listener
// bound to onKeyReleased. Both with the screen's scene-graph priority.
template <class T>
void registerScreenListeners(T* screen, bool withKeys = true) {
    using namespace eng;
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    l->onTouchBegan = [screen](Touch* t, Event* e) { return screen->onTouchBegan(t, e); };
    l->onTouchMoved = [screen](Touch* t, Event* e) { screen->onTouchMoved(t, e); };
    l->onTouchEnded = [screen](Touch* t, Event* e) { screen->onTouchEnded(t, e); };
    l->onTouchCancelled = [screen](Touch* t, Event* e) { screen->onTouchEnded(t, e); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, screen);
    screen->touchListener = l;
    if constexpr (requires(T* s, KeyCode k, Event* e) { s->onKeyReleased(k, e); }) {
        if (withKeys) {
            auto* k = EventListenerKeyboard::create();
            k->onKeyReleased = [screen](KeyCode c, Event* e) { screen->onKeyReleased(c, e); };
            Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(k, screen);
        }
    }
}

// Build step 6: scale the layer by the screen fit.
void scaleToFit(eng::Node* layer);
// The touch in the layer's own space: view -> GL -> node space.
eng::Vec2 touchInLayer(eng::Node* layer, eng::Touch* touch);
// Every effect of the game: no loop, pitch 1, pan 0, gain 1.
unsigned playEffect(const std::string& file);
// The level's voice line "View_%d.mp3" with LevelNo.
void playVoiceLine();
// The standard reaction of a tapped button: to 0.8 in 0.2 s and back to 1.0 in 0.2 s.
eng::Sequence* tapPulse();
// A button takes a tap when the point is in its box and its last reaction is over.
bool hitIdle(const eng::Node* button, const eng::Vec2& p);
// The press of a button: its sound, then the pulse.
void pressButton(eng::Node* button, const std::string& sound = "btn_tap.mp3");
// The same with "btn_tap.mp3", and `then` once the pulse is over.
void pressButton(eng::Node* button, std::function<void()> then);
// A sprite placed and added in one step (hidden when `visible` is false).
eng::Sprite* addSprite(eng::Node* parent, const std::string& image, const eng::Vec2& pos, int z = 0,
                       bool visible = true);
eng::Sprite* addSprite(eng::Node* parent, const std::string& image, float x, float y, int z = 0,
                       bool visible = true);
// Runs `lead` in order, then `body()` for ever. The loop is built only when the lead is over,
// so stopping the node's actions before then cancels it.
void runForeverAfter(eng::Node* node, std::vector<eng::FiniteTimeAction*> lead,
                     std::function<eng::ActionInterval*()> body);
// The same with a loop built beforehand; it is kept alive until the lead is over.
void runForeverAfter(eng::Node* node, std::vector<eng::FiniteTimeAction*> lead,
                     eng::RepeatForever* loop);
// A formatted name, e.g. fmt("Dog%d_Face.png", 3).
std::string fmt(const char* pattern, int n);
// The screen fit as a mapping between canvas units (a screen layer's own space) and the
// director's GL space: the layer's scale (mrXscale, mrYscale) about the canvas centre.
eng::Vec2 canvasToWorld(const eng::Vec2& canvas);
eng::Vec2 worldToCanvas(const eng::Vec2& world);
// The window size (the design canvas).
inline float winW() { return eng::Director::getInstance()->getWinSize().width; }
inline float winH() { return eng::Director::getInstance()->getWinSize().height; }
