#pragma once
#include "engine/scene/Node.h"

namespace eng {

// The root of a screen's tree; its content size is the window size.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    const char* getTypeName() const override { return "Scene"; }
};

}  // namespace eng
