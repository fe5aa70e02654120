#pragma once
// Saving a file so that a crash, a kill or a full disk in the middle leaves the last good copy:
// the new content goes to a temporary file beside it, is flushed to the disk, and only then
// takes the old one's name.
#include <cstdint>
#include <string>

namespace eng {

// Writes `data` to `path` atomically. False (and the old file untouched, no temporary left)
// when it cannot.
bool writeFileAtomically(const std::string& path, const std::string& data);
// How many files have been saved this way since the start: a platform that must copy the
// writable folder to lasting storage (a browser) copies it when this changes.
uint64_t filesSaved();

}  // namespace eng
