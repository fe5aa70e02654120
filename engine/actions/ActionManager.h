#pragma once
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

// Runs every node's actions once per frame. Safe against callbacks that stop or start actions,
// remove their node or replace the scene: removed entries are swept after the frame.
class ActionManager {
public:
    ~ActionManager();
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    void update(float dt);
    size_t totalActions() const;

private:
    struct Element {
        Node* target = nullptr;
        std::vector<Action*> actions;   // retained; null = removed during this frame
        bool paused = false;
        std::vector<Action*> added;     // added while updating; they start stepping next frame
    };
    std::unordered_map<const Node*, Element*> byTarget_;
    std::vector<Element*> order_;   // insertion order of targets, so runs are repeatable
    bool updating_ = false;
    static bool compact(Element* e);
    void sweep();
    void sweep(const Node* target);
};

}  // namespace eng
