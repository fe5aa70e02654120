#pragma once
#include <string>
#include "engine/actions/Action.h"

// A timed action that plays one effect while it runs and stops it when its time is up or when
// the node's actions are stopped.
class SoundAction : public eng::ActionInterval {
public:
    static SoundAction* create(const std::string& file, double duration);
    bool init(const std::string& file, float duration);
    const std::string& getFileName() const { return file_; }
    unsigned getID() const { return id_; }
    void startWithTarget(eng::Node* target) override;
    void stop() override;
    void update(float t) override {}
    SoundAction* clone() const override;
    SoundAction* reverse() const override;

private:
    std::string file_;
    unsigned id_ = 0;
};
