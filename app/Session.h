#pragma once
// A headless run: fixed frames, scripted input in canvas units, dumps, screenshots, the monkey.
#include <cstdint>
#include <functional>
#include <string>
#include <nlohmann/json.hpp>

#include "Script.h"
#include "engine/platform/headless/HeadlessDriver.h"

namespace eng { class Node; }
class GameApp;

// The dump of the running game (scene graph, globals, audio).
nlohmann::json dumpGame();
// Writes JSON to a file; false (with the reason) when it cannot.
bool writeJsonFile(const std::string& path, const nlohmann::json& j, std::string* why = nullptr);
// The class name of a scene's screen layer ("" when it has none).
std::string screenClassOf(const eng::Node* scene);

class Session {
public:
    // shoot draws the current frame and writes it as PNG (false with the reason); empty when no
    // renderer could start.
    using Shooter = std::function<bool(const std::string& path, std::string* why)>;
    Session(GameApp* app, Shooter shoot);
    // How `resize W H` changes the window; without one the game is told of the new size alone.
    void setResizer(std::function<void(int w, int h)> r) { resize_ = std::move(r); }
    eng::HeadlessDriver& driver() { return driver_; }
    // Runs a parsed script; on a failing command returns false with "NAME:LINE: message".
    bool run(const Script& s, std::string& error);
    void runSeconds(double s) { driver_.advance(s); }
    // n seeded pseudo-random taps, drags, back keys and short waits.
    void monkey(long n, uint64_t seed);
    bool screenshot(const std::string& path, std::string& error);
    // Lets `seconds` pass, writing a JSON line a frame: the time and every shown node with
    // `image`, topmost first, as the dump has them. False (with the reason) when the file cannot
    // be written.
    bool trace(const std::string& image, double seconds, const std::string& path, std::string* why = nullptr);

private:
    GameApp* app_;
    Shooter shoot_;
    std::function<void(int, int)> resize_;
    eng::HeadlessDriver driver_;
    eng::Vec2 finger_;   // where the scripted finger last went down or moved, for slide
};
