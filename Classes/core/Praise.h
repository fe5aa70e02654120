#pragma once
// The praise after a finished tool: the voice waits until the chime "Complete.mp3" is over,
// since the two at once are a muddle a child cannot make out.
#include <string>

#include "engine/Engine.h"

// The chime the praise waits for.
inline constexpr const char* PRAISE_CHIME = "Complete.mp3";
// Plays `voice` on `owner` (the activity's layer) once PRAISE_CHIME, started in the same frame,
// has ended; at once when the chime's length is unknown. Nothing plays if the owner leaves first.
void praiseAfterChime(eng::Node* owner, const std::string& voice);
