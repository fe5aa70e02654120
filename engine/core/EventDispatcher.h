#pragma once
#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace eng {

class Node;

class Touch {
public:
    int getId() const { return id_; }
    // In the engine's GL coordinates (design canvas, y up).
    Vec2 getLocation() const;
    // In view (frame pixel) coordinates, y down, as the platform delivered it.
    Vec2 getLocationInView() const { return view_; }
    Vec2 getPreviousLocationInView() const { return prevView_; }
    Vec2 getStartLocationInView() const { return startView_; }
    void setView(const Vec2& v) { prevView_ = view_; view_ = v; }
    void setStart(int id, const Vec2& v) { id_ = id; view_ = prevView_ = startView_ = v; }
private:
    int id_ = 0;
    Vec2 view_, prevView_, startView_;
};

class Event {
public:
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
private:
    bool stopped_ = false;
};

class EventListener : public Ref {
public:
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    Node* getAssociatedNode() const { return node_; }
    void setAssociatedNode(Node* n) { node_ = n; }
    int getFixedPriority() const { return fixedPriority_; }
    void setFixedPriority(int p) { fixedPriority_ = p; }
    bool isRegistered() const { return registered_; }
    void setRegistered(bool r) { registered_ = r; }
protected:
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    bool init() { return true; }
    void setSwallowTouches(bool s) { swallow_ = s; }
    bool isSwallowTouches() const { return swallow_; }
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;
private:
    bool swallow_ = false;
};

// Key codes used by the game.
enum class KeyCode : int { NONE = 0, BACK = 6, ESCAPE = 6, ENTER = 35 };

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    bool init() { return true; }
    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

// Delivers input to listeners. Scene-graph listeners are asked in reverse draw order (what is on
// top first); fixed-priority listeners (lower first) before them. A listener whose node is not in
// the running scene, or is not running or paused, is skipped; visibility is not checked (widgets
// apply their own rule). Full rules in the .cpp.
// Only one touch is tracked at a time; its moves and end go to the claiming listeners only.
class EventDispatcher {
public:
    ~EventDispatcher();
    void addEventListenerWithSceneGraphPriority(EventListener* l, Node* node);
    void addEventListenerWithFixedPriority(EventListener* l, int priority);
    void removeEventListener(EventListener* l);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    size_t listenerCount() const;

    // Input from the platform, view coordinates (pixels, y down).
    void touchBegan(int id, const Vec2& view);
    void touchMoved(int id, const Vec2& view);
    void touchEnded(int id, const Vec2& view);
    void touchCancelled(int id, const Vec2& view);
    // Cancels the tracked touch (focus lost, scene change), delivering onTouchCancelled.
    void cancelActiveTouch();
    bool hasActiveTouch() const { return active_; }
    void keyPressed(KeyCode k);
    void keyReleased(KeyCode k);

    // While false no touch reaches any listener (transitions).
    void setTouchEnabled(bool on) { touchOn_ = on; }

private:
    struct Entry { EventListener* l; bool paused = false; };
    std::vector<Entry> listeners_;
    std::vector<EventListenerTouchOneByOne*> claimed_;   // retained while the touch lasts
    Touch touch_;
    bool active_ = false;
    bool touchOn_ = true;
    int dispatching_ = 0;
    std::vector<Entry> orderedFor(bool touch) const;
    using KeyHandler = std::function<void(KeyCode, Event*)>;
    void deliverKey(KeyCode k, KeyHandler EventListenerKeyboard::*handler);
    // Ends the tracked touch: drops the claim, then tells the claimers it ended or was cancelled.
    void finishTouch(bool cancelled);
    void sweep();
};

}  // namespace eng
