#pragma once
// The manifest: which images, sounds, particle files and fonts to make, each a named entry.
#include <string>
#include <vector>

#include "Gen.h"

namespace gen {

struct ManifestItem {
    std::string section;   // images, sounds, particles, fonts
    AssetEntry entry;
};

// Reads the manifest's text into its entries, in order; "" when fine, else what is wrong (a
// parse error, an entry without a name, an unsafe or repeated name, an image that is not .png
// or .jpg).
std::string readManifest(const std::string& text, std::vector<ManifestItem>& out);

// Lower-case extension, "jpeg" as "jpg"; "" without one.
std::string lowerExt(const std::string& name);
// Names come from a file we do not fully trust: keep every output inside the output folder.
bool safeName(const std::string& n);

}  // namespace gen
