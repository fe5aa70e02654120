#pragma once
// The frame of every screen: creation, the touch and key listeners, the fit scale and the touch
// in the layer's space. The scene-building helpers come with it.
#include <new>
#include <type_traits>

#include "core/SceneBuild.h"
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
    eng::EventListenerTouchOneByOne* touchListener = nullptr;

// The touch in the layer's own space: view -> GL -> node space.
eng::Vec2 touchInLayer(eng::Node* layer, eng::Touch* touch);

// The screen's listeners: a swallowing one-by-one touch listener that hands the screen its
// touchBegan/touchMoved/touchEnded with the point in the layer's space (a cancelled touch is
// handled as its end, or by touchCancelled when the screen has one; a touchBegan that returns
// false leaves the touch unclaimed) and, unless
// withKeys is false, a keyboard listener bound to onKeyReleased. Both with the screen's
// scene-graph priority.
template <class T>
void registerScreenListeners(T* screen, bool withKeys = true) {
    using namespace eng;
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    // A screen with an idle hint has it hear of every touch first.
    enum Phase { Began, Moved, Ended };
    auto touched = [screen](Phase ph) {
        (void)screen;   // a screen without an idle hint has nothing to tell
        if constexpr (requires(T* s) { s->idleHint.touched(); }) {
            using H = std::remove_reference_t<decltype(screen->idleHint)>;
            screen->idleHint.touch(ph == Began ? H::Touch::Began : ph == Moved ? H::Touch::Moved : H::Touch::Ended);
        }
    };
    l->onTouchBegan = [screen, touched](Touch* t, Event*) {
        touched(Began);
        const Vec2 p = touchInLayer(screen, t);
        if constexpr (std::is_same_v<decltype(screen->touchBegan(p)), bool>) return screen->touchBegan(p);
        else {
            screen->touchBegan(p);
            return true;
        }
    };
    l->onTouchMoved = [screen, touched](Touch* t, Event*) {
        touched(Moved);
        screen->touchMoved(touchInLayer(screen, t));
    };
    l->onTouchEnded = [screen, touched](Touch* t, Event*) {
        touched(Ended);
        screen->touchEnded(touchInLayer(screen, t));
    };
    if constexpr (requires(T* s, Vec2 p) { s->touchCancelled(p); })
        l->onTouchCancelled = [screen, touched](Touch* t, Event*) {
            touched(Ended);
            screen->touchCancelled(touchInLayer(screen, t));
        };
    else
        l->onTouchCancelled = l->onTouchEnded;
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

// The layer takes the screen fit's scale, last in its build.
void scaleToFit(eng::Node* layer);
