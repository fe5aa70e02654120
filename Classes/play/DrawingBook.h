#pragma once
// The colouring book's pages as the child painted them, kept the way children's paint programs
// keep them: a page is its number and its strokes (a pencil and the finger's path), so it can be
// painted again exactly, stroke by stroke, and its last stroke taken away. The page being painted
// is saved after every change ("Drawing_Page.json"); "next", the trash and "done" keep a copy in
// the gallery ("Drawing_<n>.json", the highest n the newest). Every file lives in the writable
// folder, is named by the game and is written atomically.
#include <string>
#include <vector>

#include "engine/base/Types.h"

struct PaintStroke {
    int pencil = 1;                   // 1..75
    std::vector<eng::Vec2> points;    // the finger's path in the colouring layer's units
};

struct Drawing {
    int page = 1;                     // 1..10
    std::vector<PaintStroke> strokes;
    std::string from;                 // the gallery file this page goes on with, "" for a new one
    bool empty() const { return strokes.empty(); }
};

namespace book {

inline constexpr const char* kCurrentFile = "Drawing_Page.json";
// More than a child paints in a long afternoon; a file claiming more is not read past it.
inline constexpr size_t kMaxPoints = 500000;

// A finger point as the files keep it (hundredths of a unit), so a page painted again from its
// file lays every stamp where the finger laid it.
eng::Vec2 snap(const eng::Vec2& p);

std::string toJson(const Drawing& d);
// False, with the reason, when the text is not a drawing; strokes the game cannot use (a pencil
// 80, a point that is not a number) are left out.
bool fromJson(const std::string& text, Drawing& out, std::string& why);

// The full path of a file of the book in the writable folder.
std::string pathOf(const std::string& name);
// Reads a file of the book: false when there is none. A broken one is set aside as ".bad"
// (kept, for a look) with one log line, and false.
bool load(const std::string& name, Drawing& out);
bool save(const std::string& name, const Drawing& d);

bool loadCurrent(Drawing& out);
bool saveCurrent(const Drawing& d);

// The gallery's files, newest first.
std::vector<std::string> keptNewestFirst();
// Keeps a copy of the page in the gallery as its newest drawing and returns the file's name
// ("" when it could not be written, nothing lost then). A page that went on with a gallery
// drawing replaces that one, once the new copy is safely written.
std::string keep(const Drawing& d);

}  // namespace book
