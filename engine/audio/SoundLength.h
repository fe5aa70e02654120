#pragma once
#include <string>

namespace eng {

// How long a sound file plays, in seconds, read from the file itself (found through
// FileUtils) so that every backend, the silent one included, agrees. 0 when the file is
// missing or cannot be decoded. Each file is read once.
double soundSeconds(const std::string& file);

}  // namespace eng
